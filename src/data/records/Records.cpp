/*
 * Holds the record methods that need more than the record itself: the game's tables, the player's
 * lane slots or the running game. Values are looked up on each call, so a record keeps only its
 * ID.
 */
#include <algorithm>

#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"

namespace skarn {
namespace {

float BattleValue(eBattleStatus status) { return GameData::Instance().BattleStatusDic[status]; }

}  // namespace

void BeastData::SetStamina(float value) {
  stamina = value;
  // Runs after the new value is stored, so the reload can read it.
  if (IsBattleMember()) GameLink::Current().ReloadBattleBeastStamina();
}

// Compares addresses, not IDs, as two beasts of one kind share an ID.
bool BeastData::IsBattleMember() const {
  return std::any_of(UserProperty::BeastSlots.begin(), UserProperty::BeastSlots.end(),
                     [this](const auto& slot) { return slot.second.get() == this; });
}

void BeastData::HoldLocked() {
  // A second hold must not store the forced lock as the player's choice.
  if (!ownLock) ownLock = IsLock;
  IsLock = true;
}

void BeastData::ReleaseHold() {
  if (ownLock) IsLock = *ownLock;
  ownLock.reset();
}

eBeastRole BeastData::Role() const { return GameData::Instance().BeastDic[ID].Role; }

eBeastRole EquipData::GetRole(int id) { return GameData::Instance().EquipItemDic[id].Role; }

// Kind alone is not enough, the role must match too. 1930215 reads as grade 3, kind 2.
bool EquipData::IsSameKind(const EquipData& a, const EquipData& b) {
  return GetKind(a.ID) == GetKind(b.ID) && a.Role() == b.Role();
}

// Grade decides first: grade 3 at level 1 beats grade 2 at level 9. The result refers to one of
// the arguments, so it must not outlive them.
const EquipData& EquipData::GetBetterItem(const EquipData& a, const EquipData& b) {
  return std::pair(b.grade, b.Level) > std::pair(a.grade, a.Level) ? b : a;
}

float WreckStatus::DropChanceGold() const { return BattleValue(eBattleStatus::WreckDropGoldChance); }
float WreckStatus::DropChanceMeat() const { return BattleValue(eBattleStatus::WreckDropMeatChance); }
float WreckStatus::DropChanceCandy() const { return BattleValue(eBattleStatus::WreckDropCandyChance); }
Ref<Node> WreckStatus::Prefab() const { return GameData::Instance().FindWreckPrefabByID(ID); }

std::int64_t WreckStatus::DropGold() const {
  return RoundToInt64(BattleValue(eBattleStatus::WreckDropGoldRatio) * float(CrackTotalGold));
}

}  // namespace skarn
