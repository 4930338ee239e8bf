/*
 * Carries out the player's level-ups, invention picks, quest claims and shop purchases on the
 * shared state of UserProperty. A request first checks its limit and the wallet, and refuses with
 * false or an empty optional before any wallet is touched. Where a level feeds derived values, the
 * database reloads them. Level-ups of beasts, lobby functions and battle items also give a chance
 * of equipment.
 */
#include <algorithm>

#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

// Wallet listeners redraw the panels from inside the payment, so a level changes before its price is taken.
namespace skarn {
namespace {

constexpr int kLevelUpSituation = 4, kLuckyLevelUpSituation = 5;  // keys of LootChanceEquipSituationDic

GameData& DB() { return GameData::Instance(); }

// Meat for candy or for gold; each offer counts its own purchases, which raise its next price.
bool BuyMeat(const auto& offer, auto& wallet, int& purchases) {
  if (wallet.Value() < offer.Cost) return false;
  // The offer was picked before this count rises, so the meat and the price below belong to the
  // same purchase. Adding in double keeps the sum itself from overflowing an int.
  purchases = TruncateToInt(purchases + 1.0);
  UserProperty::Meat.Add(offer.MeatAmount);
  wallet.Add(-offer.Cost);
  return true;
}

}  // namespace

bool UserProperty::RequestBeastLevelUp(int id) {
  if (BeastLevel[id].Value() >= Tuning::BeastMaxLevel) return false;
  // Priced by the normal kind, since a mutant shares its level.
  const double cost = DB().GetBeastLevelUpCost(NormalBeastID(id));
  if (Gold.Value() < cost) return false;
  BeastLevel[id].Add(1);
  GameLink::Current().TryLootEquipItem(Random::Range(kLevelUpSituation, kLuckyLevelUpSituation + 1));
  Gold.Add(-cost);
  return true;
}

bool UserProperty::RequestCreateLevelUp(eLobbyStatus type) {
  if (DB().IsLobbyStatusMaxLevel(type)) return false;
  // Held from before the level rises, so the amount charged is the amount checked.
  const std::int64_t cost = DB().GetLobbyStatusLevelUpCost(type);
  if (Candy.Value() < cost) return false;
  LobbyFuncLevel[type].Add(1);
  Candy.Add(-cost);
  DB().ReloadStatusValues();
  GameLink::Current().SayCreateLevelUp(type);
  GameLink::Current().TryLootEquipItem(kLevelUpSituation);
  return true;
}

bool UserProperty::RequestBattleLevelUp(eBattleItem type) {
  if (DB().IsBattleItemMaxLevel(type)) return false;
  const double cost = DB().GetBattleItemLevelUpCost(type);
  // Candy is whole, so the cost is rounded here exactly as it is at payment: 12.6 needs and takes
  // 13. Gold is compared and paid unrounded.
  if (IsPaidInCandy(type) ? Candy.Value() < RoundToInt64(cost) : Gold.Value() < cost) return false;
  BattleFuncLevel[type].Add(1);
  DB().ReloadStatusValues();
  if (IsPaidInCandy(type)) {
    Candy.Add(-RoundToInt64(cost));
  } else {
    Gold.Add(-cost);
  }
  GameLink::Current().TryLootEquipItem(kLevelUpSituation);
  return true;
}

std::vector<eInvent> UserProperty::GetInventExceptPickList() {
  std::vector<eInvent> finished = EnumValues<eInvent>();
  // Drops what can still rise, leaving the finished inventions.
  std::erase_if(finished, [](eInvent type) { return !DB().IsInventMaxLevel(type); });
  return finished;
}

std::vector<eInvent> UserProperty::GetInventListTimeOrder() {
  std::vector<eInvent> learned = EnumValues<eInvent>();
  std::erase_if(learned, [](eInvent type) { return InventLevel[type].Level <= 0; });
  // Oldest level-up first; equal times keep the order of the enum.
  std::stable_sort(learned.begin(), learned.end(), [](eInvent a, eInvent b) {
    return InventLevel[a].LastLevelUpTime < InventLevel[b].LastLevelUpTime;
  });
  return learned;
}

std::optional<InventPick> UserProperty::RequestInventPickUp() {
  if (Candy.Value() < Tuning::InventPickCost) return std::nullopt;
  // Finished inventions are handed over as exclusions. With no pick, nothing is paid.
  const std::optional<eInvent> picked = GameLink::Current().SelectRandomInventItem(GetInventExceptPickList());
  if (!picked) return std::nullopt;
  const int level = InventLevel[*picked].Level + 1;
  // The new time moves this invention to the end of the time-ordered list. Level 1 is reported
  // below as newly learned.
  InventLevel[*picked] = {*picked, level, Time::UtcNow()};
  Candy.Add(-Tuning::InventPickCost);
  DB().ReloadStatusValues();
  return InventPick{*picked, level == 1};
}

bool UserProperty::RequestEquipInvenSlotUnlock() {
  if (EquipUnlockInvenSlotCount.Value() >= EquipPlace::kLastInventory) return false;
  if (Candy.Value() < Tuning::EquipInventoryUnlockCost) return false;
  Candy.Add(-Tuning::EquipInventoryUnlockCost);
  EquipUnlockInvenSlotCount.Add(1);
  return true;
}

bool UserProperty::RequestGetQuestReward(eQuest quest) {
  const int reward = DB().GetQuestLevelValue(quest).Reward;
  // A quest level without a reward cannot be claimed, so the quest stays at that level.
  if (reward <= 0) return false;
  const std::vector<eQuest>& meatQuests = DB().MeatRewardQuest;
  (std::count(meatQuests.begin(), meatQuests.end(), quest) > 0 ? Meat : Candy).Add(reward);
  QuestLevel[quest].Add(1);
  return true;
}

bool UserProperty::RequestShopBuyMeatEgg() { return BuyMeat(DB().NextMeatEggOffer(), Candy, BuyGoodsCountMeatEgg); }

bool UserProperty::RequestShopBuyMeatGold() { return BuyMeat(DB().NextMeatGoldOffer(), Gold, BuyGoodsCountMeatGold); }

bool UserProperty::RequestShopBuySpeedBuff(const std::string& goodsID) {
  const ShopDB& goods = DB().ShopDic[goodsID];
  if (Candy.Value() < goods.Price) return false;
  // Asked before the finish time moves, since the answer is needed twice. A running buff is
  // extended from its end: two days left plus three bought make five. Otherwise the days count
  // from now, and only then is the speed switched on.
  const bool wasRunning = IsRemainShopSpeedBuff();
  ShopSpeedBuffFinishTime = (wasRunning ? ShopSpeedBuffFinishTime : Time::UtcNow()) + TimeSpan::FromDays(goods.Time);
  if (!wasRunning) DB().SetGameSpeedBuff();
  Candy.Add(-goods.Price);
  return true;
}

}  // namespace skarn
