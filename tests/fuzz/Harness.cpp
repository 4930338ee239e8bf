/*
 * Checks that a repaired save stays as it is when loaded again, and feeds raw text to the table
 * readers. The save check opens a text, repairs it in place, writes it out and puts the result
 * through the same steps, against the shared GameData that LoadShippedTables fills, so that call
 * comes first. The table reader and its seeds build the same list of tables, which lets a seed's
 * first byte pick the table it came from.
 */
#include "fuzz/Harness.h"

#include "data/GameData.h"
#include "data/cipher/Encrypt.h"
#include "data/save/SaveCheck.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveStore.h"
#include "data/tables/TableFiles.h"
#include "engine/resource/Resources.h"

namespace skarn::fuzz {
namespace {

using Encryption::Encrypt;

std::vector<eTable> ReadTables() {
  std::vector<eTable> tables;
  for (const eTable table : EnumValues<eTable>()) {
    // A table's position in this list is what the first input byte means, so a change to the order
    // gives stored inputs another table.
    if (table != eTable::Index) tables.push_back(table);
  }
  return tables;
}

std::string Written(const PlayerState& state) {
  return save::WriteRecord(state, state.LoadedSaveVersion, save::Layout::OneLine);
}

}  // namespace

bool LoadShippedTables(const std::string& resourceFolder) {
  Resources::SetFolder(resourceFolder);
  return GameData::Instance().ParseTables();
}

std::optional<std::string> SaveRoundTripFault(std::string_view stored) {
  const GameData& db = GameData::Instance();
  std::optional<PlayerState> first = SaveStore::Open(std::string(stored));
  if (!first) return std::nullopt;
  save::verifyData(*first, db);
  const std::string repaired = Written(*first);

  std::optional<PlayerState> second = SaveStore::Open(repaired);
  if (!second) return "the repaired record does not load: " + repaired;
  save::verifyData(*second, db);
  // Compared with the first repaired text, not with the input, since a repair may rightly change
  // what was stored.
  if (const std::string again = Written(*second); again != repaired) {
    return "the repaired record changed on loading again:\n" + repaired + "\n" + again;
  }
  return std::nullopt;
}

void ReadAnyTable(std::string_view input) {
  static const std::vector<eTable> tables = ReadTables();
  if (input.empty()) return;
  GameTables read;
  try {
    // A plain char may be negative; the cast keeps the index within 0 to 255 before the remainder.
    ReadTable(tables[static_cast<unsigned char>(input[0]) % tables.size()], input.substr(1), read);
  } catch (const std::exception&) {
    // refused, as the game refuses a table it cannot read
  }
}

std::vector<std::string> TableSeeds() {
  const std::vector<eTable> tables = ReadTables();
  std::vector<std::string> seeds;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::string name(EnumName(tables[i]));
    const auto pair = Encryption::IndexPair::Named(name);
    const std::optional<std::string> stored = Resources::Text(kTableFolder + name);
    if (stored) seeds.push_back(char(i) + Encrypt::DecryptAESPKCS7Padding(*stored, pair.Key, pair.IV));
  }
  return seeds;
}

}  // namespace skarn::fuzz
