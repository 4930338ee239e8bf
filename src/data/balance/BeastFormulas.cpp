/*
 * Works out the power, stamina, loot, recovery and price figures of a beast from its row in
 * BeastDic, its saved level, the account's status tables and the equipment in use. The Raw
 * functions leave bonuses out; their counterparts add them, mostly through Raised. Nothing is kept
 * between calls, so equipment is walked again for each figure unless the caller passes in a table
 * from GetEquipBonuses. GetBeastHitLootGold also changes state: it drains the gold of the victim
 * it is given.
 */
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/UserProperty.h"

namespace skarn {
namespace {

constexpr float kBaseCriRatio = 1.1f;
constexpr float kLobbyRecoveryShare = 0.0025f, kLobbyRecoveryFlat = 15;

int LevelOf(int id) { return UserProperty::BeastLevel[id].Value(); }

// Bonuses add up; they do not multiply each other.
float Raised(float base, float account, float equipment) { return base + base * account + base * equipment; }

}  // namespace

// Equipment works by role: a placed item counts for any beast whose role matches, so two beasts of
// one role get the same sum. Items without a place are skipped, and no match gives 0.
float GameData::GetBeastEquipValue(int id, eStat stat) const {
  const eBeastRole role = BeastDic[id].Role;
  float sum = 0;
  for (const EquipDataPtr& owned : UserProperty::EquipList) {
    if (!EquipPlace::IsSet(owned->Place)) continue;
    const EquipItemDB& item = EquipItemDic[owned->ID];
    if (item.Role == role && item.Stat() == stat) sum += item.GetStatValue(owned->Level);
  }
  return sum;
}

// Gathers in one walk of the list what GetBeastEquipValue would need a walk per role and stat to
// find. The result is a snapshot, so take a new one after equipment changes.
EquipBonuses GameData::GetEquipBonuses() const {
  EquipBonuses bonuses;
  for (const EquipDataPtr& owned : UserProperty::EquipList) {
    if (!EquipPlace::IsSet(owned->Place)) continue;
    const EquipItemDB& item = EquipItemDic[owned->ID];
    bonuses.Sum[std::size_t(item.Role)][std::size_t(item.Stat())] += item.GetStatValue(owned->Level);
  }
  return bonuses;
}

float GameData::GetBeastRawPower(int id) const {
  const BeastStatusDB& row = BeastDic[id];
  const float level = float(LevelOf(id));
  // The growth is the triangular number of the level times PowerPerLv: level 10 adds 10 * 11 / 2 =
  // 55 times PowerPerLv, and level 0 leaves BasePower.
  return row.BasePower + level * ((level + 1) * 0.5f * row.PowerPerLv);
}

float GameData::GetBeastPower(int id) const {
  return Raised(GetBeastRawPower(id), BattleStatusDic[eBattleStatus::Power], GetBeastEquipValue(id, eStat::Power));
}

// Gives the same figure as the overload above as long as the table matches the current equipment;
// suited to loops over many beasts.
float GameData::GetBeastPower(int id, const EquipBonuses& equipment) const {
  const float bonus = equipment.Sum[std::size_t(BeastDic[id].Role)][std::size_t(eStat::Power)];
  return Raised(GetBeastRawPower(id), BattleStatusDic[eBattleStatus::Power], bonus);
}

float GameData::GetBeastRawMaxStamina(int id) const { return BeastDic[id].MaxStaminaTable.at(LevelOf(id)); }
float GameData::GetBeastDefense(int id) const { return GetBeastEquipValue(id, eStat::Def) + 1; }
float GameData::GetBeastAfterAttack(int id) const { return BeastDic[id].AfterAttack; }
float GameData::GetBeastRawMoveSpeed(int id) const { return BeastDic[id].MoveSpeed; }

float GameData::GetBeastMoveSpeed(int id) const {
  return Raised(GetBeastRawMoveSpeed(id), 0, GetBeastEquipValue(id, eStat::MoveSpeed));
}

float GameData::GetBeastRawGoldLootChance(int id) const { return BeastDic[id].LootChance; }

// The cap keeps the result a probability. Bonuses scale the beast's own chance, so a beast whose
// LootChance is 0 stays at 0 whatever is worn.
float GameData::GetBeastGoldLootChance(int id) const {
  return std::min(1.0f, Raised(GetBeastRawGoldLootChance(id), BattleStatusDic[eBattleStatus::GoldLootChance],
                               GetBeastEquipValue(id, eStat::LootChance)));
}

float GameData::GetBeastGoldLootRatio(int id) const {
  const float ratio = BattleStatusDic[eBattleStatus::GoldLootRatio] + 1 + GetBeastEquipValue(id, eStat::LootRatio);
  // The ad buff multiplies the finished sum, so it also enlarges the account and equipment shares.
  // Asking for it refreshes the gold buff icon as well.
  return IsActiveADGoldBuff() ? ratio * ADGoldBuff : ratio;
}

float GameData::GetBeastMeatLootChance(int /*id*/) const { return BattleStatusDic[eBattleStatus::MeatLootChance]; }

float GameData::GetBeastCriChance(int id) const {
  return Raised(BeastDic[id].CriChance, BattleStatusDic[eBattleStatus::CriChance],
                GetBeastEquipValue(id, eStat::CriChance));
}

float GameData::GetBeastCriRatio(int id) const {
  return BattleStatusDic[eBattleStatus::CriRatio] + kBaseCriRatio + GetBeastEquipValue(id, eStat::CriRatio);
}

float GameData::GetBeastLobbyRecovery(int id) const {
  return GetBeastRawMaxStamina(id) * kLobbyRecoveryShare * (1 + LobbyStatusDic[eLobbyStatus::Recovery]) +
         kLobbyRecoveryFlat;
}

float GameData::GetBeastBattleRecovery(int id) const {
  const float share = BeastDic[id].BaseRecover;
  const float bonus = BattleStatusDic[eBattleStatus::Recovery] + GetBeastEquipValue(id, eStat::Recovery);
  // The share also scales the bonus: with 1000 stamina, a share of 0.1 and a bonus of 0.5, this
  // gives 1000 * 0.1 * 1.05 = 105.
  return GetBeastRawMaxStamina(id) * share * (share * bonus + 1);
}

double GameData::GetBeastLevelUpCost(int id) const {
  const double level = LevelOf(id);
  const double base = std::nearbyint(level * ((level + 1) * 0.5) * double(BeastDic[id].LvUpGoldSeedCost));
  const float discount = 1 - LobbyStatusDic[eLobbyStatus::ReduceBeastLevelUpCost];
  // From level 10 on, the price is also multiplied by a tenth of the level. Level 20 with a seed
  // cost of 3 gives 210 * 3 = 630, doubled to 1260, and a reduction of 0.1 leaves 1134.
  return std::nearbyint(discount * (base * std::max(1.0, level / 10)));
}

int GameData::GetBeastUnionCost(int id) const {
  return TruncateToInt(float(BeastDic[id].UnionCost) * LobbyStatusDic[eLobbyStatus::DiscountComposite]);
}

HitLoot GameData::GetBeastHitLootGold(int id, std::optional<float> goldUp, WreckStatus& victim, float damage) const {
  if (victim.RemainGold == 0) return {};
  // A hit can't earn more than the victim still holds.
  const double gold = std::min(damage * victim.GoldPerDamage, double(victim.RemainGold));
  // The victim loses the gold before any bonus, so buffs raise the payout without emptying it
  // sooner. The clamp matters for very large amounts, where the conversion to double can round
  // above RemainGold and the subtraction would go below zero.
  victim.RemainGold -= std::clamp<std::int64_t>(RoundToInt64(gold), 0, victim.RemainGold);
  return {.Gold = RoundToInt64(gold * (goldUp.value_or(0) + GetBeastGoldLootRatio(id))),
          .IsBuffed = IsActiveADGoldBuff() || goldUp.has_value()};
}

}  // namespace skarn
