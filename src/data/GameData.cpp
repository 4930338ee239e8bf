/*
 * Keeps the shared game data and works out the battle and lobby status values from bought levels
 * and inventions. ParseTables has to succeed before ReloadStatusValues, which reads the tables to
 * fill both dictionaries. The values are a snapshot, so a newly bought level shows in them after
 * the next reload.
 */
#include "data/GameData.h"

#include "data/UserProperty.h"
#include "data/tables/TableFiles.h"

namespace skarn {
namespace {

constexpr float supplyBoxShowChance = 0.333333f;
constexpr float kPercent = 0.01f;

std::unique_ptr<GameData> instance;

// The table value at the level the player owns now, without any scaling.
float Bought(const GameData& db, eBattleItem item) {
  return float(db.GetBattleItemRawValue(item, UserProperty::BattleFuncLevel[item].Value()));
}

float Bought(const GameData& db, eLobbyStatus function) {
  return float(db.GetLobbyStatusRawValue(function, UserProperty::LobbyFuncLevel[function].Value()));
}

// For a table in percent whose row 0 does not count.
float BoughtShare(const GameData& db, eLobbyStatus function) {
  // Level 0 gives 0 whatever its row holds; above that, a row of 15 becomes 0.15.
  return UserProperty::LobbyFuncLevel[function].Value() > 0 ? Bought(db, function) * kPercent : 0;
}

float DerivedValue(const GameData& db, eBattleStatus status) {
  using enum eBattleStatus;
  using Item = eBattleItem;
  const auto invented = [&](eInvent type) { return db.GetInventionValue(type); };
  // Gold and candy upgrades of the same status add up; neither multiplies the other.
  const auto both = [&](Item gold, Item candy) { return Bought(db, gold) + Bought(db, candy); };
  switch (status) {
    case Power: return both(Item::GoldPower, Item::CandyPower) + invented(eInvent::AddAtk);
    case CriChance: return both(Item::GoldCriChance, Item::CandyCriChance);
    case CriRatio: return both(Item::GoldCriRatio, Item::CandyCriRatio) + invented(eInvent::AddCriRatio);
    case GoldLootChance: return invented(eInvent::WreckHitGoldChance);
    case GoldLootRatio: return both(Item::GoldLootRatio, Item::CandyLootRatio) + invented(eInvent::WreckHitGoldRatio);
    case MeatLootChance: return invented(eInvent::WreckHitMeatChance);
    case Recovery: return Bought(db, Item::CandyRecoveryBattle) + invented(eInvent::AddStageRecovery);
    // The invention raises the basis in proportion: a value of 0.5 turns 0.333 into about 0.5, not
    // 0.833.
    case BonusBoxPercent: return supplyBoxShowChance + supplyBoxShowChance * invented(eInvent::AddSupplyBoxChance);
    case WreckDropGoldChance: return invented(eInvent::WreckBreakGoldChance);
    case WreckDropGoldRatio: return invented(eInvent::WreckBreakGoldRatio);
    case WreckDropCandyChance: return invented(eInvent::WreckBreakCandyChance);
    case WreckDropMeatChance: return invented(eInvent::WreckBreakMeatChance);
    case ReduceSupportCoolA: return invented(eInvent::ReduceSupportSkillCooltimeA);
    case ReduceSupportCoolB: return invented(eInvent::ReduceSupportSkillCooltimeB);
    case ReduceSupportCoolC: return invented(eInvent::ReduceSupportSkillCooltimeC);
    case AddSupportPowerA: return Bought(db, Item::GoldSupportPowerA);
    case AddSupportPowerB: return Bought(db, Item::GoldSupportPowerB);
    case AddSupportPowerC: return Bought(db, Item::GoldSupportPowerC);
  }
  return 0;
}

float DerivedValue(const GameData& db, eLobbyStatus status) {
  using enum eLobbyStatus;
  const auto invented = [&](eInvent type) { return db.GetInventionValue(type); };
  switch (status) {
    case Space:
    case CreatorMaxCount:
    case AutoCreate:
    case AutoUnion: return Bought(db, status);
    // A factor for the time that remains: a row of 20 gives 0.8, and level 0 gives 1, the full
    // time.
    case CreatorTime: return 1 - BoughtShare(db, status);
    // Here the invention is added as a plain share, so 0.15 bought and 0.05 invented make 0.2.
    case UnionUpgradeChance: return BoughtShare(db, status) + invented(eInvent::AddUpgradeChance);
    // Here it scales the basis instead: a basis of 0.02 and an invention of 0.5 make 0.03.
    case MutantChance: return db.BasisMutantChance + invented(eInvent::AddMutantChance) * db.BasisMutantChance;
    // The part of the price still to pay, so 0.1 gives 0.9. ReduceBeastLevelUpCost below is the
    // reduction itself, so the two must be applied differently.
    case DiscountComposite: return 1 - invented(eInvent::ReduceUnionCost);
    case Recovery: return Bought(db, eBattleItem::CandyRecoveryLobby);
    case ReduceBeastLevelUpCost: return invented(eInvent::ReduceBeastLevelUpCost);
    case CreatorUpgrade:
    // These two have no derived value and stay at 0.
    case OverClock: break;
  }
  return 0;
}

}  // namespace

// Built on first use. Reset destroys the object, so references taken earlier become invalid, and
// the next call makes a new one that needs its tables and status values loaded again.
GameData& GameData::Instance() {
  if (!instance) instance = std::make_unique<GameData>();
  return *instance;
}

void GameData::Reset() { instance.reset(); }

GameData::GameData() {
  // Each status gets its entry here, because ReloadStatusValues only walks over entries that
  // exist.
  for (const eBattleStatus status : EnumValues<eBattleStatus>()) BattleStatusDic.Add(status, 0);
  for (const eLobbyStatus status : EnumValues<eLobbyStatus>()) LobbyStatusDic.Add(status, 0);
}

bool GameData::ParseTables() {
  std::optional<GameTables> loaded = LoadTableFiles();
  // Replaces just the table part of this object. If loading fails the old tables stay, and in
  // either case the status values are unchanged until they are reloaded.
  if (loaded) GameTables::operator=(std::move(*loaded));
  // Still true after the move above, which empties the contents but not the optional.
  return loaded.has_value();
}

void GameData::ReloadStatusValues() {
  for (auto& [status, value] : BattleStatusDic) value = DerivedValue(*this, status);
  for (auto& [status, value] : LobbyStatusDic) value = DerivedValue(*this, status);
}

}  // namespace skarn
