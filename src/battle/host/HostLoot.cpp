/*
 * Turns hits, broken objects and experience into rewards. Drops are rolled here and placed in the
 * field as pooled pickups that carry their amount, while experience goes straight into the user's
 * properties. Gold from hits also feeds a running average per minute, whose unfinished part waits
 * in the host state between calls.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "app/App.h"
#include "battle/host/HostState.h"
#include "battle/pickups/CoinObjectPool.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/records/RewardChance.h"
#include "engine/core/Random.h"

namespace skarn {

namespace {

constexpr int kBuffedExtraCoins = 2;
constexpr int kEndingBuffFactor = 2;
constexpr int kNormalSpeedInTenths = 10;
constexpr double kOldGoldRateWeight = 0.99, kNewGoldRateWeight = 0.01;
constexpr int kAnyEquipItem = -1;

// A buffed hit worth 5,000 makes 1 + 2 coins and one more for passing 1,000, so 4. The bounds are
// strict: exactly 1,000 adds none. Field objects skip the steps and give 1 coin up to 100,
// otherwise 2.
int CoinCount(std::int64_t amount, eGoldDrop kind, bool isBuff) {
  constexpr std::int64_t kOneFieldCoinUpTo = 100;
  constexpr std::array<std::int64_t, 4> kOneMoreCoinAbove{1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000};
  if (kind == eGoldDrop::FieldObject) return amount <= kOneFieldCoinUpTo ? 1 : 2;
  int count = kind == eGoldDrop::Hit && isBuff ? 1 + kBuffedExtraCoins : 1;
  for (const std::int64_t step : kOneMoreCoinAbove) count += amount > step ? 1 : 0;
  return count;
}

// 0.6 on the first stage, about 0.2 on the last.
float FieldGoldChance() { return 0.6f - 0.12f * std::log10(static_cast<float>(UserProperty::CurrentStage.Value())); }

}  // namespace

void GameHost::RequestReward(const RewardChance& rewardChance, Beast& beast, Wreck& targetWreck, float damage,
                             Vec3 dropPos) {
  // Each kind has its own roll, so one hit can drop gold, meat and candy together, or nothing.
  if (Random::Value() < rewardChance.GoldLootChance) {
    const HitLoot loot = GameDB().GetBeastHitLootGold(beast, targetWreck, damage);
    if (loot.Gold > 0) {
      RequestGoldDrop(dropPos, loot.Gold, eGoldDrop::Hit, 0, loot.IsBuffed);
      CalcAverageGoldPerMinute(static_cast<double>(loot.Gold));
    }
  }
  if (Random::Value() < rewardChance.MeatLootChance) RequestMeatDrop(dropPos, 1);
  if (Random::Value() < rewardChance.CandyLootChance) RequestCandyDrop(dropPos, 1);
}

void GameHost::RequestGoldDrop(Vec2 dropPos, std::int64_t amount, eGoldDrop requestType, int count, bool isBuff) {
  if (amount <= 0) return;
  // A count of 0 asks for the usual number of coins, which is at least 1, so the division below is
  // sound for it.
  if (count == 0) count = CoinCount(amount, requestType, isBuff);
  // A plain hit worth 2,500 becomes 2 coins of 1,250, or of 2,500 each with the ending buff. The
  // multiplication stops at the type's limit instead of wrapping to a negative amount.
  const std::int64_t share = SaturatingMultiply(amount / count, UserProperty::HasEndingBuff() ? kEndingBuffFactor : 1);
  auto& pool = GoldCoinPool();
  for (int i = 0; i < count; ++i) {
    ItemGoldCoin& coin = requestType == eGoldDrop::Hit ? pool.PopObjHitWreck(dropPos) : pool.PopObj(dropPos);
    coin.GoldAmount = share;
  }
}

void GameHost::RequestMeatDrop(Vec2 dropPos, int amount) { MeatPool().PopObj(dropPos).MeatAmount = amount; }

void GameHost::RequestCandyDrop(Vec2 dropPos, int amount) { CandyPool().PopObj(dropPos).CandyAmount = amount; }

void GameHost::RequestFieldObjBreakGold(Vec3 pos) {
  if (Random::Value() <= FieldGoldChance()) RequestGoldDrop(pos, GameData::GetTroopBreakGold(), eGoldDrop::FieldObject);
}

void GameHost::TryLootEquipItem(int situation) {
  if (UserProperty::AccountLevel.Value() < GameData::EquipFindAllowAccountLevel) return;
  if (GameDB().LootChanceEquipSituationDic[situation] > Random::Value()) {
    LobbyRuler().LootEquipItem(situation, kAnyEquipItem);
  }
}

// The average pays offline gold, so it leaves out what passing buffs add.
void GameHost::CalcAverageGoldPerMinute(double amountThisTime) {
  const GameData& db = GameDB();
  if (db.IsActiveADGoldBuff()) amountThisTime /= GameData::ADGoldBuff;
  if (db.GameSpeedBuffRatioCached > kNormalSpeedInTenths) {
    // The ratio is kept in tenths: at 15, a gain of 300 counts as 200.
    amountThisTime /= static_cast<double>(db.GameSpeedBuffRatioCached) / kNormalSpeedInTenths;
  }
  double& gpmBuffer = HostState::Current().gpmBuffer;
  gpmBuffer += amountThisTime;

  App& app = App::Instance();
  const double minutes = (app.CurrentTime() - app.LastLootGoldTime).TotalMinutes();
  // Until a full minute has passed the gold stays in the buffer and the clock keeps its start.
  // This also keeps the division below away from tiny spans.
  if (minutes < 1) return;
  double& average = UserProperty::BeastGoldPerMinute;
  // An old average of 1,000 and 3,000 gold over 2 minutes give 990 + 15 = 1,005.
  average = kOldGoldRateWeight * average + kNewGoldRateWeight * gpmBuffer / minutes;
  app.LastLootGoldTime = app.CurrentTime();
  gpmBuffer = 0;
}

void GameHost::AddExp(double exp) {
  IntEnc& level = UserProperty::AccountLevel;
  if (level.Value() >= GameData::kMaxAccountLevel) return;
  UserProperty::AccountEXP += exp;
  UserProperty::StackedAccountEXP += exp;
  // One gain can pass several levels, and each is queued separately. With needs of 100 and then
  // 200, a gain of 350 from zero raises two levels and leaves 50. The stacked total is not
  // reduced.
  while (level.Value() < GameData::kMaxAccountLevel) {
    const double need = GameDB().AccountDic[level.Value()].EXP;
    if (need > UserProperty::AccountEXP) break;
    UserProperty::AccountEXP -= need;
    level.Add(1);
    LobbyRuler().EnqueueAccountLevelUp(level.Value());
  }
}

void GameHost::RequestLevelUpBroadcast() {
  HostState::Current().onUserLevelUpMIC.Say(UserProperty::AccountLevel.Value());
  HostState::Current().onUpdateUserRankMIC.Say(UserProperty::StackedAccountEXP);
}

bool GameHost::RequestBeastLevelUp(int id) {
  // The user's data decides first. If it refuses, neither the battle nor the lobby hears of a
  // level-up.
  if (!UserProperty::RequestBeastLevelUp(id)) return false;
  BattleBeastGenerator().RequestLevelUpEvent(id);
  LobbyRuler().RequestBeastLevelUpEvent(id);
  return true;
}

}  // namespace skarn
