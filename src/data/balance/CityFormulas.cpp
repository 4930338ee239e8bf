/*
 * Holds the difficulty curves that turn a stage number into wreck and boss health, troop strength
 * and gold, along with support skill figures and id lookups. Boss figures are built on the
 * ordinary ones: GetRelevantBossStatus starts from a wreck status, and GetBossPower goes through
 * GetParkingTowerBossPower to the troop DPS curve. Some functions take the stage as an argument,
 * while the boss power and troop gold functions read the current stage from UserProperty.
 */
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace skarn {
namespace {

constexpr float kWreckHPSpread = 0.15f;
constexpr double kBossGoldShare = 0.25;
constexpr float kBossPowerShare = 0.25f;
constexpr float kSecondsBetweenShots = 0.1f;
constexpr float kHealPerSupportPower = 30;

struct BossFactors {
  float HP, Power;
};

// The stages must match exactly: 1800 gives 13 times the health, but 1801 falls back to 12.
BossFactors BossFactorsAt(std::int64_t stage) {
  if (stage == 2000) return {14, 1.275f};
  if (stage == 1800) return {13, 1.125f};
  return {12, 1};
}

float TroopSurge(std::int64_t stage) {
  // Keep the thresholds in descending order, since the first one reached wins. Stage 700 skips
  // 1800 and 1200 and takes 0.395 from 600.
  static constexpr std::pair<int, float> kFromStage[]{{1800, 0.45f}, {1200, 0.42f}, {600, 0.395f},
                                                      {300, 0.35f},  {200, 0.2f},   {100, 0.15f}};
  for (const auto& [first, surge] : kFromStage) {
    if (stage >= first) return surge;
  }
  return 0;
}

}  // namespace

float GameData::GetRelevantWreckHP(std::int64_t stage) {
  const float s = float(stage);
  // The exponent itself grows with the stage. At stage 100 this is 100 * (100^1.9)^1.1 = 100^3.09,
  // about 1.5 million.
  return s * std::pow(std::pow(s, 1.9f), s / 1000 + 1);
}

WreckStatus GameData::GetRelevantWreckStatus(int id, std::int64_t stage) const {
  // Dropping the last digit lets ids that differ only there share a row: 100237 reads row 100230.
  const BuildingStatusDB& row = BuildingDic[id / 10 * 10];
  WreckStatus status{.ID = id, .Def = float(stage) * 0.001f + 1, .GoldPerDamage = row.GoldSeed};
  // Health varies by up to 15 percent either way: a draw of 0 gives a factor of 1.15 and 0.5 gives
  // 1. The gold below derives from this result, so a tougher wreck also holds more.
  status.MaxHP = (GetRelevantWreckHP(stage) + 5) * row.HPSeed * (1 + (Random::Value() - 0.5f) * -2 * kWreckHPSpread);
  status.CrackTotalGold = RoundToInt64(status.MaxHP * row.GoldSeed);
  // The stock is twice the crack total, and the multiplication saturates because late stages can
  // reach the limits of the integer.
  status.RemainGold = SaturatingMultiply(status.CrackTotalGold, 2);
  return status;
}

WreckStatus GameData::GetRelevantBossStatus(int id, std::int64_t stage) const {
  // The digits below WreckBaseID pick the ordinary building whose figures the boss borrows.
  WreckStatus status = GetRelevantWreckStatus(WreckBaseID + id % WreckBaseID, stage);
  status.ID = id;
  status.MaxHP *= BossFactorsAt(stage).HP;
  // The gold total was computed before the boss factor raised the health, so that factor doesn't
  // make the boss richer. The boss also starts with a single total, not the doubled stock of a
  // wreck.
  status.CrackTotalGold = RoundToInt64(double(status.CrackTotalGold) * kBossGoldShare);
  status.RemainGold = status.CrackTotalGold;
  return status;
}

float GameData::GetRelevantTroopTotalDPS(std::int64_t stage) {
  const float s = float(stage);
  // The first term reduces to s / (4.3 - 0.001 * s). At stage 100 that is about 23.8, and the
  // surge adds 0.15 * 100 * 2 = 30.
  return s * (s / (s * (s * -0.001f + 4.3f))) + TroopSurge(stage) * (s * std::log10(s));
}

float GameData::GetEachTroopDPS(int totalTroopNum, std::int64_t stage) {
  return GetRelevantTroopTotalDPS(stage) / float(totalTroopNum);
}

int GameData::GetRelevantTroopCount(std::int64_t stage, eSpawnArea where) {
  // Troops grow over a run of ten stages and then start again: stage 17 gives 21 and stage 20
  // gives 30, before the split between the two areas.
  const float all = 3 * float(stage % 10 == 0 ? 10 : stage % 10);
  return RoundToInt(all *
                    (where == eSpawnArea::FrontTroop ? 1 - BattleTroopBehindWreckRatio : BattleTroopBehindWreckRatio));
}

float GameData::GetDamageByDPS(float targetDPS, int fireCount, float attackDelay) {
  // One attack cycle lasts the gaps between shots plus the delay. For 100 DPS, 5 shots and a delay
  // of 1.6, the cycle is 0.4 + 1.6 = 2 seconds, so each shot deals 100 / 5 * 2 = 40.
  return targetDPS / float(fireCount) * (float(fireCount - 1) * kSecondsBetweenShots + attackDelay);
}

float GameData::GetParkingTowerBossPower() {
  return GetRelevantTroopTotalDPS(UserProperty::CurrentStage.Value()) * BattleTroopBehindWreckRatio * kBossPowerShare;
}

float GameData::GetBossPower() {
  return GetParkingTowerBossPower() * BossFactorsAt(UserProperty::CurrentStage.Value()).Power;
}

std::int64_t GameData::GetTroopBreakGold() {
  return RoundToInt64(std::pow(float(UserProperty::CurrentStage.Value()), 1.8f));
}

eMapType GameData::GetMapTypeById(int id) {
  const std::string digits = std::to_string(id);
  // The fifth digit names the region: 100030 holds 3 there and becomes eMapType(2). Shorter ids,
  // and digits outside 1 to 4, mean AnyWhere.
  const int region = digits.size() < 5 ? 0 : digits[4] - '0';
  return region >= 1 && region <= 4 ? eMapType(region - 1) : eMapType::AnyWhere;
}

Ref<Node> GameData::FindWreckPrefabByID(int wreckID) const {
  constexpr int kIDsOfAKind = 100000;
  // Rounding down to a multiple of 100000 yields the base id of the kind, which selects the
  // dictionary; an unknown kind gives null.
  switch (wreckID / kIDsOfAKind * kIDsOfAKind) {
    case IDFinder::kWreckBase: return WreckDic[wreckID].Get();
    case IDFinder::kBollardBase: return BollardDic[wreckID].Get();
    case IDFinder::kTroopBase: return TroopDBDic[wreckID].Prefab;
    case IDFinder::kProbBase: return ProbDic[wreckID].Get();
    case IDFinder::kBossBase: return BossDic[wreckID].Get();
    default: return nullptr;
  }
}

float GameData::GetSupportDropFirePower() const { return BattleStatusDic[eBattleStatus::AddSupportPowerA]; }
float GameData::GetSupportAttackerPower() const { return BattleStatusDic[eBattleStatus::AddSupportPowerC]; }

float GameData::GetSupportHealPower() const {
  return BattleStatusDic[eBattleStatus::AddSupportPowerB] * kHealPerSupportPower;
}

TimeSpan GameData::GetBattleSupportFireCoolTime(eCoolTime type) const {
  float reduction = 0;
  if (type == eCoolTime::BattleAssistA) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeA);
  if (type == eCoolTime::BattleAssistB) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeB);
  if (type == eCoolTime::BattleAssistC) reduction = GetInventionValue(eInvent::ReduceSupportSkillCooltimeC);
  // Rounding to whole milliseconds removes float noise before the change to ticks: 30 seconds with
  // a reduction of 0.1 becomes 27000 ms.
  const double milliseconds = std::round((1 - reduction) * CoolTimeDic[type].TotalSeconds() * 1000);
  return {RoundToInt64(milliseconds) * (TimeSpan::kTicksPerSecond / 1000)};
}

float GameData::SupplyBoxShowChance() const { return BattleStatusDic[eBattleStatus::BonusBoxPercent]; }

// Each offer that was declined sweetens the next.
int GameData::GetSupplyBoxADCandy() const {
  constexpr std::int64_t kMostCandy = 200;
  const std::int64_t base = Random::Range(51, 66);
  const std::int64_t sweetener = Random::Range(9, 20);
  // One sweetener is drawn and multiplied by the number of refusals, so a base of 60, a sweetener
  // of 10 and 3 refusals give 90. The sum is cut at 200.
  return int(std::min(base + SupplyBoxADCancelCount * sweetener, kMostCandy));
}

}  // namespace skarn
