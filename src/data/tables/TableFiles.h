#pragma once

#include <optional>
#include <string>

#include "data/tables/GameTables.h"

namespace skarn {

// Each name is also that of the table's resource. The Index lists a digest for each of the others.
enum class eTable {
  Index,
  Wreck,
  Beast,
  Mutant,
  EquipItem,
  BattleFactor,
  CriChanceGold,
  BattleFactorGem,
  CriChanceGem,
  CreatorFactor,
  CreatorAuto,
  LobbySpace,
  CreatorUpgrade,
  UpgradeChance,
  AccountLevel,
  MeatGold,
  MeatEgg,
  Shop,
  Quest,
  Invention,
  Localize,
};

inline constexpr const char* kTableFolder = "Tables/";
inline constexpr const char* kKeyListName = "GameAssets";

// The languages of the Localize table's columns, which is not the order of `eLang`.
inline constexpr eLang kLocalizeColumns[]{eLang::KR, eLang::EN, eLang::ZhHant, eLang::ZhHans, eLang::JP,
                                          eLang::DE, eLang::FR, eLang::ES,     eLang::PT,     eLang::RU,
                                          eLang::ID, eLang::TH, eLang::IT,     eLang::VI};

// Builds the cipher's key list, then deciphers, checks and reads every table. Empty when any of that fails.
std::optional<GameTables> LoadTableFiles();

// Adds the rows of one table's plain text. Throws `MalformedTable`, or on a repeated key.
void ReadTable(eTable table, std::string_view plainText, GameTables& tables);

}  // namespace skarn
