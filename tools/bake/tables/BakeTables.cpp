/*
 * Writes the settings, the key list and the enciphered tables as text resources. BakeTables
 * generates the sheets first, then loads the settings, and stops there if they cannot be read. The
 * order after that matters: the key list is derived from a seed in the loaded settings, and its
 * sealed form is handed to Encrypt before a table is enciphered. Exceptions from the steps after
 * the settings are reported against the settings file.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

#include "bake/BakeContext.h"
#include "bake/tables/LocalizeSheet.h"
#include "bake/tables/TableRules.h"
#include "data/Settings.h"
#include "data/cipher/Base64.h"
#include "data/cipher/Encrypt.h"
#include "data/cipher/Rijndael.h"
#include "data/device/BuildInfo.h"
#include "data/player/UpdateCompensation.h"

namespace bake {
namespace {

using namespace skarn;
using namespace skarn::Encryption;

constexpr int kKeyListEntries = 512;

void WriteText(BakeContext& context, const std::string& resource, std::string_view text) {
  context.Write(resource + ".txt", text);
}

// A scalar becomes a JSON string whatever it looks like, so 12 is stored as "12", and a key with
// no value becomes an empty object. A repeated key has to be caught here, since a JSON object
// keeps just one of the two.
nlohmann::json ToJson(const YAML::Node& node) {
  if (node.IsScalar()) return node.Scalar();
  nlohmann::json json = node.IsSequence() ? nlohmann::json::array() : nlohmann::json::object();
  for (const auto& item : node) {
    if (node.IsSequence()) {
      json.push_back(ToJson(item));
    } else if (!json.emplace(item.first.Scalar(), ToJson(item.second)).second) {
      throw YAML::Exception(item.first.Mark(), "the setting " + item.first.Scalar() + " is given twice");
    }
  }
  return json;
}

// Leaves the settings loaded for the rest of the bake.
bool BakeSettings(BakeContext& context) {
  const fs::path file = context.Content / "settings.yaml";
  try {
    const YAML::Node source = YAML::Load(ReadAll(file));
    const std::string json = ToJson(source).dump(1);
    WriteText(context, Settings::kResource, json);
    // Must come before Settings::Text is used, both below and in BakeKeyList.
    Settings::Load(json);

    const YAML::Node version = source["build"]["bundleVersion"];
    // A missing or non-numeric version makes yaml-cpp throw, which leads to the catch and false. A
    // version that is merely too low is reported but does not by itself turn the result to false.
    if (version.as<int>() < kFirstUncompensatedVersion) {
      context.Error(file, version.Mark().line + 1,
                    fmt::format("bundleVersion must be at least {}", kFirstUncompensatedVersion));
    }
    WriteText(context, BuildInfo::BUILD_INFO_FILE_NAME,
              fmt::format("Skarnholt\nMade by the bake from the settings.\nBundle version, display version, patch "
                          "count:\n{}\n{}\n{}\n",
                          version.as<int>(), Settings::Text("build.displayVersion"),
                          source["build"]["patchCount"].as<int>()));
    return true;
  } catch (const YAML::Exception& error) {
    context.Error(file, error.mark.line + 1, error.msg);
    return false;
  }
}

// Saves are enciphered with these keys, so the derivation must never change.
std::string KeyListText(const std::string& seed) {
  // For a seed S the hashed texts are S/lead-in, then S/0 to S/511. Cutting cannot lengthen a
  // hash, so a length beyond that of the hash text would shift the entries that follow.
  const auto derived = [&](std::string_view label, std::size_t length) {
    return Encrypt::GetSHA1Hash(fmt::format("{}/{}", seed, label)).substr(0, length);
  };
  std::string text = derived("lead-in", Encrypt::kLeadIn);
  for (int entry = 0; entry < kKeyListEntries; ++entry) {
    // One hash fills an entry and the gap after it, so entry n starts at kLeadIn + n *
    // (kEntryLength + kEntryGap).
    text += derived(std::to_string(entry), Encrypt::kEntryLength + Encrypt::kEntryGap);
  }
  return text;
}

void BakeKeyList(BakeContext& context) {
  // PKCS7 is one of the paddings that ISO 10126 allows, and it keeps the bake repeatable.
  const Rijndael cipher(Encrypt::KeyListKey(), Encrypt::KeyListIV());
  const std::string sealed =
      ToBase64(cipher.Encipher(KeyListText(Settings::Text("cipher.keyListSeed")), Padding::PKCS7));
  WriteText(context, fmt::format("{}{}", kTableFolder, kKeyListName), sealed);
  Encrypt::SetDummy(sealed);
}

// WriteTables passes the table's own name, so renaming a table changes the pair it asks for as
// well as its resource.
std::string Sealed(std::string_view pairName, const std::string& plain) {
  const IndexPair pair = IndexPair::Named(pairName);
  return Encrypt::EncryptAESPKCS7Padding(plain, pair.Key, pair.IV);
}

void WriteTables(BakeContext& context, const TableSheets& sheets) {
  const auto write = [&](eTable table, const std::string& plain) {
    WriteText(context, fmt::format("{}{}", kTableFolder, EnumName(table)), Sealed(EnumName(table), plain));
    context.Write(fmt::format("../plain-tables/{}.csv", EnumName(table)), plain);
  };
  std::string index = "Table;SHA1\n";
  for (const auto& [table, sheet] : sheets) {
    write(table, sheet.Text);
    // The hash is of the plain text, not of the sealed text that is written as the resource. The
    // index goes out last because it needs a line from each sheet, and it has no line for itself.
    index += fmt::format("{};{}\n", EnumName(table), Encrypt::GetSHA1Hash(sheet.Text));
  }
  write(eTable::Index, index);
}

}  // namespace

void BakeTables(BakeContext& context) {
  TableSheets sheets = GenerateTables(context);
  sheets.emplace(eTable::Localize, GenerateLocalizeTable(context));
  if (!BakeSettings(context)) return;
  try {
    BakeKeyList(context);
    WriteTables(context, sheets);
    Sealed("Slot", "");  // fails here, not at the player's first save, when the save's pair is bad
    CheckTables(context, sheets);
  } catch (const std::exception& error) {
    context.Error(context.Content / "settings.yaml", 1, error.what());
  }
}

}  // namespace bake
