/*
 * Turns role letters into roles and works out which one stat an equipment item gives. The item's
 * stat, value and name id all come from the same search through `kStats`, so they agree with each
 * other.
 */
#include "data/tables/TableRecords.h"

#include "data/GameLink.h"

namespace skarn {
namespace {

// Compares the whole text, and whatever matches nothing is a Tank without an error, even an empty
// text or "Close".
eBeastRole RoleOf(std::string_view letter) {
  if (letter == "C" || letter == "c") return eBeastRole::Close;
  if (letter == "L" || letter == "l") return eBeastRole::Long;
  if (letter == "F" || letter == "f") return eBeastRole::Fly;
  return eBeastRole::Tank;
}

struct StatColumns {
  eStat Stat;
  float EquipItemDB::*Base;
  float EquipItemDB::*PerLevel;
  int NameID;
};

// The order of these rows decides which stat wins: an item with `Def` 3 and `CriRatio` 5 gives
// Def.
constexpr StatColumns kStats[]{
    {eStat::Power, &EquipItemDB::Power, &EquipItemDB::PowerPerLv, 1900010},
    {eStat::Def, &EquipItemDB::Def, &EquipItemDB::DefPerLv, 1900020},
    {eStat::MoveSpeed, &EquipItemDB::MoveSpeed, &EquipItemDB::MoveSpeedPerLv, 1900030},
    {eStat::Recovery, &EquipItemDB::Recovery, &EquipItemDB::RecoveryPerLv, 1900040},
    {eStat::LootChance, &EquipItemDB::LootChance, &EquipItemDB::LootChancePerLv, 1900050},
    {eStat::LootRatio, &EquipItemDB::LootRatio, &EquipItemDB::LootRatioPerLv, 1900060},
    {eStat::CriChance, &EquipItemDB::CriChance, &EquipItemDB::CriChancePerLv, 1900070},
    {eStat::CriRatio, &EquipItemDB::CriRatio, &EquipItemDB::CriRatioPerLv, 1900080},
};

const StatColumns* GivenStat(const EquipItemDB& item) {
  for (const StatColumns& columns : kStats) {
    // Only the base counts: an item with growth per level but a base of 0 does not give that stat.
    if (item.*columns.Base > 0) return &columns;
  }
  return nullptr;
}

}  // namespace

void BeastStatusDB::SetRole(std::string_view letter) { Role = RoleOf(letter); }
Ref<Node> BeastStatusDB::BattlePrefab() const { return GameLink::Current().BattlePrefab(ID); }

void EquipItemDB::SetRole(std::string_view letter) { Role = RoleOf(letter); }

eStat EquipItemDB::Stat() const {
  const StatColumns* given = GivenStat(*this);
  return given ? given->Stat : eStat::Nothing;
}

float EquipItemDB::GetStatValue(int level) const {
  const StatColumns* given = GivenStat(*this);
  // Level 0 gives the bare base; a base of 3 with 0.5 per level gives 5 at level 4.
  return given ? this->*given->Base + float(level) * this->*given->PerLevel : 0;
}

int EquipItemDB::GetStatNameID() const {
  const StatColumns* given = GivenStat(*this);
  return given ? given->NameID : 0;
}

}  // namespace skarn
