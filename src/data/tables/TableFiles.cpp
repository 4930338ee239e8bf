#include "data/tables/TableFiles.h"

#include "data/cipher/Encrypt.h"
#include "data/tables/TableText.h"
#include "engine/resource/Resources.h"

namespace skarn {
namespace {

using Encryption::Encrypt;

// The largest, Localize, is under half a megabyte. A file far past that is damage, and is not deciphered.
constexpr std::size_t kMaxTableBytes = std::size_t(16) << 20;

std::string ResourceText(std::string_view name) {
  std::string text = Resources::Text(kTableFolder + std::string(name)).value();
  if (text.size() > kMaxTableBytes) throw MalformedTable("the table " + std::string(name) + " is too large", 0);
  return text;
}

std::string PlainText(eTable table) {
  const auto pair = Encryption::IndexPair::Named(EnumName(table));
  return Encrypt::DecryptAESPKCS7Padding(ResourceText(EnumName(table)), pair.Key, pair.IV);
}

OrderedMap<eTable, std::string> ReadDigests() {
  OrderedMap<eTable, std::string> digests;
  const std::string index = PlainText(eTable::Index);
  for (TableRow row : TableRow::Split(index)) {
    const eTable table = ParseEnum<eTable>(row.Text()).value();
    digests.Add(table, std::string(row.Text()));
  }
  return digests;
}

}  // namespace

std::optional<GameTables> LoadTableFiles() try {
  Encrypt::SetDummy(ResourceText(kKeyListName));
  const OrderedMap<eTable, std::string> digests = ReadDigests();
  if (digests.Contains(eTable::Index)) return std::nullopt;

  GameTables tables;
  for (const eTable table : EnumValues<eTable>()) {
    if (table == eTable::Index) continue;
    const std::string plain = PlainText(table);
    if (!Encrypt::VerifySHA1Hash(plain, digests[table])) return std::nullopt;
    ReadTable(table, plain, tables);
  }
  return tables;
} catch (const std::exception&) {
  // Whatever is missing or damaged, the player gets the same offer: retry or quit.
  return std::nullopt;
}

}  // namespace skarn
