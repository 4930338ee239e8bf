/*
 * Draws for each stage whether the supply box comes and with what, and fills the chosen item with
 * its amounts. Initialize clones the box and builds one item for each kind; both are kept for
 * later calls. PrepareSupplyBox rolls first for the box and then for the kind, getItemInfo sets
 * the amounts, and prepareAppear hands the item to the box. The items belong to this class and the
 * box holds plain pointers to them. The wrecks must be in place before a box is prepared, since
 * the gold and the box's cue are read from them.
 */
#include "battle/supply/BattleSupplyBoxGenerator.h"

#include "actors/wrecks/BattleWreckGenerator.h"
#include "app/App.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/supply/BattleSupplyBox.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"

namespace skarn {

namespace {

using enum eSupplyBoxType;

// Gold is counted in drops of the stage's first wreck.
constexpr int kFewestGoldDrops = 5, kMostGoldDrops = 9, kSuperGoldDrops = 50;
constexpr int kGoldCoins = 8, kSuperGoldCoins = 17;
constexpr int kMeatEach = 10, kFewestMeat = 15, kMostMeat = 35;
constexpr int kFewestCandy = 9, kMostCandy = 24;
constexpr float kHealShare = 0.25f;

// Both ends can come up: Random::Range leaves out its upper end, hence the + 1.
int Between(int fewest, int most) { return Random::Range(fewest, most + 1); }

// What helps in the fight and pays nothing: for while an offer is still open, and in place of one when offline.
BattleSupplyBoxGenerator::Weights ReducedWeights() {
  // The weights are taken over as they are and need not add up to 1, because pickItem scales the
  // roll by their sum. None of these four kinds needs the network, so a fallback never needs one
  // of its own.
  BattleSupplyBoxGenerator::Weights weights;
  for (const eSupplyBoxType type : {BeastHeal, BeastSuperHeal, Meteo, SpeedUp}) {
    weights.Add(type, GameHost::GameDB().SupplyBoxItemChanceDic[type]);
  }
  return weights;
}

}  // namespace

void BattleSupplyBoxGenerator::Initialize() {
  const FXElements& fx = *App::Instance().FXElements;
  if (!supplyBox) supplyBox = &fx.BattleSupplyBox->Clone(GameHost::Battle().ItemBoxParent).Require<BattleSupplyBox>();
  supplyBox->Initialize();
  // The items are built once. Later calls stop here, having only put the box back to its hidden
  // state.
  if (!supplyBoxInfos.Empty()) return;

  const auto add = [this](eSupplyBoxType type, auto item, const char* sound, Ref<FXDestroySelf> openFX) {
    // decltype keeps the concrete item type, so that the right give is called. Gold and SuperGold
    // each get an object of their own, and preparing one leaves the amounts of the other alone.
    supplyBoxInfos.Add(type, {sound, openFX, std::make_unique<decltype(item)>(item)});
  };
  add(Gold, SupplyBoxItem_Gold(), "Battle_SupplyBox_Gold", fx.SupplyBoxOpen_GoldFX);
  add(SuperGold, SupplyBoxItem_Gold(), "Battle_SupplyBox_SuperGold", fx.SupplyBoxOpen_SuperGoldFX);
  add(Meat, SupplyBoxItem_Meat(), "Battle_SupplyBox_Meat", fx.SupplyBoxOpen_MeatFX);
  add(Candy, SupplyBoxItem_Candy(), "Battle_SupplyBox_Candy", fx.SupplyBoxOpen_CandyFX);
  add(BeastHeal, SupplyBoxItem_Heal(), "Battle_SupplyBox_Heal", fx.SupplyBoxOpen_HealFX);
  add(BeastSuperHeal, SupplyBoxItem_Heal(), "Battle_SupplyBox_SuperHeal", fx.SupplyBoxOpen_SuperHealFX);
  add(Meteo, SupplyBoxItem_Meteo(), "Battle_SupplyBox_Meteo", fx.SupplyBoxOpen_MeteorFX);
  add(SpeedUp, SupplyBoxItem_SpeedUp(), "Battle_SupplyBox_SpeedUp", fx.SupplyBoxOpen_SpeedUpFX);
  add(Ads, SupplyBoxItem_Ads(), "Battle_SupplyBox_Ads2", fx.SupplyBoxOpen_AdsWatchFX);
}

void BattleSupplyBoxGenerator::PrepareSupplyBox() {
  const GameData& db = GameHost::GameDB();
  // The first stage never has a box. When none comes, Initialize also clears away one still left
  // from the stage before.
  if (UserProperty::CurrentStage.Value() == 1 || Random::Value() >= db.GetSupplyBoxActiveProbability()) {
    return supplyBox->Initialize();
  }
  PrepareSupplyBox(
      pickItem(db.IsOpenedSupplyBoxAdsPopup ? ReducedWeights() : db.SupplyBoxItemChanceDic, Random::Value()));
}

void BattleSupplyBoxGenerator::PrepareSupplyBox(eSupplyBoxType type) {
  ISupplyBoxItem& item = prepareItem(type);
  // Item and fallback are different objects, since the reduced weights do not hold Ads, so
  // preparing the second does not overwrite the first.
  ISupplyBoxItem* fallback = item.NeedsNetwork() ? &prepareItem(pickItem(ReducedWeights(), Random::Value())) : nullptr;
  supplyBox->prepareAppear(item, fallback);
}

eSupplyBoxType BattleSupplyBoxGenerator::pickItem(const Weights& weights, float roll) {
  float sum = 0, passed = 0;
  for (const auto& [type, weight] : weights) sum += weight;
  for (const auto& [type, weight] : weights) {
    passed += weight;
    // With weights 1 and 3 a roll of 0.5 becomes 2; the first kind reaches only 1, the second
    // reaches 4 and is taken.
    if (roll * sum <= passed) return type;
  }
  // Reached when the weights are empty.
  return Meat;
}

ISupplyBoxItem& BattleSupplyBoxGenerator::prepareItem(eSupplyBoxType type) {
  ISupplyBoxItem& item = *supplyBoxInfos[type].boxItemExecutor;
  item.Initialize(getItemInfo(type));
  return item;
}

SupplyBoxItemInfo BattleSupplyBoxGenerator::getItemInfo(eSupplyBoxType type) const {
  SupplyBoxItemInfo info{&supplyBox->Owner(), supplyBoxInfos[type].sfxFileName, supplyBoxInfos[type].boxOpenFX};
  const auto shower = [&info](std::int64_t amount, int count) {
    info.TouchedItemGetAmount = amount;
    info.ItemIconCount = count;
  };
  const std::int64_t wreckGold = GameHost::BattleWreckGenerator().GetCrackTotalGoldByWreck();
  switch (type) {
    // For gold the amount is the total and the count only says how many coins share it: 7 drops of
    // 200 make 1400 in 8 coins. The multiplication stops at the limit of the type where a plain
    // one would overflow.
    case Gold: shower(SaturatingMultiply(wreckGold, Between(kFewestGoldDrops, kMostGoldDrops)), kGoldCoins); break;
    case SuperGold: shower(SaturatingMultiply(wreckGold, kSuperGoldDrops), kSuperGoldCoins); break;
    // Here the amount is that of one pickup, so 15 to 35 pickups of 10 make 150 to 350 meat.
    case Meat: shower(kMeatEach, Between(kFewestMeat, kMostMeat)); break;
    case Candy: shower(1, Between(kFewestCandy, kMostCandy)); break;
    case BeastHeal:
    // A quarter of the stamina for the plain heal, all of it for the super one.
    case BeastSuperHeal: info.TouchedDemicalAmount = type == BeastHeal ? kHealShare : 1; break;
    case Ads: info.TouchedItemGetAmount = GameHost::GameDB().GetSupplyBoxADCandy(); break;
    case Meteo:
    case SpeedUp: break;
  }
  return info;
}

}  // namespace skarn
