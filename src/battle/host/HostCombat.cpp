/*
 * Carries out the fight between beasts, troops, wrecks and props on behalf of the actors. Most
 * entry points first look for a target through the generators, then pass it to a few local helpers
 * that apply defence, chance, numbers on screen and effects. Damage to a wreck also rolls for
 * equipment, and a beast that does not withstand a hit leads to a check for the end of the stage.
 * Searches may find nothing, in which case the attack does nothing and returns false, zero or an
 * empty point.
 */
#include <algorithm>

#include "actors/beasts/Beast.h"
#include "actors/props/BattleProbGenerator.h"
#include "actors/props/Prob.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/troops/Troop.h"
#include "actors/troops/TroopCoroutineProxy.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "app/App.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/stage/StageChanger.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

namespace {

// Damage of 100 after defence lands between 87.5 and 106.25. Healing by support fire shares the
// lower bound but stops at 1.
constexpr float kWeakestRoll = 0.875f, kStrongestDamageRoll = 1.0625f;
constexpr float kRushReachSlack = 0.01f;
constexpr float kHealNumberHeight = 5;
constexpr float kLongestProbBurstDelay = 0.15f;
constexpr int kEquipFindByHit = 1;

const BattleBeastFinder& Finder() { return GameHost::BattleBeastGenerator().Finder(); }

// The reach is a world x and not a distance, because it is compared with the wreck's left edge.
// The attacker's target is written only on success, so a failed attempt leaves the former one in
// place.
bool TargetWreckWithin(Beast& attacker, float reach) {
  Wreck* wreck = GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck();
  if (!wreck || reach < wreck->Coll2D()->Bounds().Min.x) return false;
  attacker.TargetWreck = wreck;
  return true;
}

// Expects a living wreck, which the public callers check. A `criRatio` of 0 means no critical hit,
// and support fire ignores the ratio: 100 after defence and the roll becomes 200 with a ratio of
// 2, but stays 100 for support fire. The result is the damage sent, whatever stamina the wreck had
// left.
float sendDamageToTargetWreck(Wreck& wreck, Vec3 hitPos, float damageAmount, float criRatio, bool isSupportFireAttack) {
  float damage = wreck.CalculateDamageFromDefensive(damageAmount) * Random::Range(kWeakestRoll, kStrongestDamageRoll);
  UIService& ui = *App::Instance().UI;
  if (isSupportFireAttack) {
    ui.ShowSkillDmgPopMsg(damage, hitPos);
  } else if (criRatio > 0) {
    damage *= criRatio;
    ui.ShowCriDmgPopMsg(damage, hitPos);
  } else {
    ui.ShowDmgPopMsg(damage, hitPos);
  }
  GameHost::TryLootEquipItem(kEquipFindByHit);
  wreck.ReceiveDamage(damage);
  return damage;
}

// Returns whether the hit counted, not whether the beast survived. A beast already at 0 stamina is
// passed over, so further hits do not ask for the stage check again. Defence divides: 100 against
// a defence of 4 takes 25.
bool damageToBeast(Beast& to, float damage) {
  if (to.Stat->Stamina() <= 0) return false;
  if (!to.ReciveDamage(damage / to.Stat->Defense())) {
    GameHost::StageChanger().CheckStageChange(eBattleStageState::BeastEscape);
  }
  return true;
}

// With no effect of the attacker's own, the usual one plays.
Vec2 HitAnywhere(Beast* beast, float power, const GameHost::HitPointFX* ownFX = nullptr) {
  // The empty point also stands for "nobody hit", so a caller cannot tell it from a hit at the
  // origin.
  if (!beast) return {};
  const Vec2 hitPos = beast->RandomHitPos();
  const bool hasLanded = GameHost::SendDamageToBeast(*beast, power, hitPos, !ownFX, eTroopFire::Normal);
  // The attacker's own effect waits for a hit that counted and takes a second random spot, so it
  // need not appear at the returned point. The usual effect plays before the damage is tried.
  if (hasLanded && ownFX) Call(*ownFX, beast->RandomHitPos());
  return hitPos;
}

// Has the shape `HealByHealer` expects of its callback, so the healer supplies the amount and
// position shown.
void showHealPopMsg(float healAmount, Vec2 beastPos) {
  App::Instance().UI->ShowHealPopMsg(healAmount, {beastPos.x, beastPos.y + kHealNumberHeight, 0});
}

}  // namespace

bool GameHost::AttemptAttackToWreck(Beast& attacker) {
  return TargetWreckWithin(attacker, attacker.AttackRangeWithPos());
}

bool GameHost::AttemptAttackToWreckByRushSkill(Beast& attacker) {
  // With a reach of 10, a wreck whose left edge is at 10.005 still counts for a rush, though not
  // for a normal attack.
  return TargetWreckWithin(attacker, attacker.AttackRangeWithPos() + kRushReachSlack);
}

// Only tells whether a beast is there. Unlike the attempts on wrecks, it stores no target in the
// attacker.
bool GameHost::AttemptAttackToBeast(Troop& attacker) {
  return IsFoundClosestBeastInRange(attacker.IsGroundRole() ? attacker.Attr.LeftAttackRange()
                                                            : attacker.Attr.AttackRangeByLookAt());
}

bool GameHost::IsFoundClosestBeastInRange(const RangeXInfo& range) {
  return Finder().FindClosestBeast(range.StartX, range.EndX) != nullptr;
}

bool GameHost::IsFoundClosestGroundBeastInRange(const RangeXInfo& range) {
  return Finder().FindClosestGroundBeast(range.StartX, range.EndX) != nullptr;
}

bool GameHost::IsWreckInRange(const RangeXInfo& range) {
  return BattleWreckGenerator().IsWreckInRange(range.StartX, range.EndX);
}

bool GameHost::IsBeastInsideScreen() { return !Finder().ClosestBeastsInScreen().empty(); }
bool GameHost::hasAliveBeast() { return Finder().FindAliveBeast() != nullptr; }
bool GameHost::IsHitSuccessByTroop() { return Random::Value() < GameData::GetTroopNormalAttackHitProbability(); }

float GameHost::SendDamageToWreck(float damageAmount, float criRatio, Vec3 hitPos, bool isSubAttack) {
  Wreck* target = BattleWreckGenerator().FindMostLeftSideLiveWreck();
  return SendDamageToWreck(target, hitPos, damageAmount, criRatio, isSubAttack);
}

float GameHost::SendDamageToWreck(Wreck* targetWreck, Vec3 hitPos, float damageAmount, float criRatio,
                                  bool isSupportFireAttack) {
  // The frontmost search can come back empty, and a wreck passed in may have died since it was
  // chosen. Both count as 0 damage.
  if (!targetWreck || targetWreck->IsDead()) return 0;
  return sendDamageToTargetWreck(*targetWreck, hitPos, damageAmount, criRatio, isSupportFireAttack);
}

Vec2 GameHost::SendDamageToClosestAnyRoleBeast(const RangeXInfo& range, float power) {
  return HitAnywhere(Finder().FindClosestBeast(range.StartX, range.EndX), power);
}

Vec2 GameHost::SendDamageToClosestAnyRoleBeast(const RangeXInfo& range, float power, const HitPointFX& playExpFX) {
  return HitAnywhere(Finder().FindClosestBeast(range.StartX, range.EndX), power, &playExpFX);
}

Vec2 GameHost::SendDamageToClosestGroundBeast(const RangeXInfo& range, float power) {
  return HitAnywhere(Finder().FindClosestGroundBeast(range.StartX, range.EndX), power);
}

Vec2 GameHost::SendDamageToClosestGroundBeast(const RangeXInfo& range, float power, const HitPointFX& playExpFX) {
  return HitAnywhere(Finder().FindClosestGroundBeast(range.StartX, range.EndX), power, &playExpFX);
}

Vec2 GameHost::SendDamageToRandomBeast(const RangeXInfo& range, float power) {
  const auto beasts = Finder().FindBeastsInRange(range.StartX, range.EndX);
  // Leaves before the index is drawn, as an empty list has no element to pick.
  if (beasts.empty()) return {};
  return HitAnywhere(beasts[Random::Range(0, static_cast<int>(beasts.size()))], power);
}

bool GameHost::SendDamageToBeast(Beast& to, float damage, Vec2 hitPos, bool isPlayExpFX, eTroopFire fireType) {
  // The effect marks the shot itself, so it plays even when the beast is already down and the
  // result is false.
  if (isPlayExpFX) PlayBeastDamagedEffect(hitPos, fireType);
  return damageToBeast(to, damage);
}

bool GameHost::SendDamageToBeast(Beast& to, float damage, Vec2 hitPos, const std::function<void(Vec3)>& playFX) {
  Call(playFX, Vec3(hitPos, 0));
  return damageToBeast(to, damage);
}

void GameHost::PlayBeastDamagedEffect(Vec2 hitPos, eTroopFire fireType) {
  (fireType == eTroopFire::Missile ? BeastDmgExpFXPool() : BeastDmgFXPool()).PopObj(hitPos);
}

void GameHost::HealToWholeBeast(float healValPer, const HealFX& playFX) {
  // The effect is called once for each beast. Passing false keeps these heals free of the random
  // roll and the number on screen.
  for (Beast* beast : BattleBeastGenerator().GenerateBeasts()) HealToBeast(*beast, healValPer, playFX, false);
}

void GameHost::HealToBeast(Beast& beast, float healAffect, const HealFX& playFX, bool fromSupportFire) {
  if (fromSupportFire) {
    // An amount of 200 heals between 175 and 200.
    beast.HealByHealer(Random::Range(kWeakestRoll, 1.0f) * healAffect, showHealPopMsg);
  } else {
    beast.Heal(healAffect);
  }
  Call(playFX, beast.Position(), beast.Owner());
}

void GameHost::ReloadBattleBeastStamina() {
  for (const auto& [slot, record] : UserProperty::BeastSlots) Lobby().LaneSlots[slot]->ReloadBeastStamina();
}

void GameHost::SetAllBeastFullStamina() {
  for (const auto& [slot, record] : UserProperty::BeastSlots) {
    // The records are filled before the battle gauges and the lobby are told to catch up.
    record->SetStamina(GameDB().GetBeastMaxStamina(record->ID));
  }
  BattleBeastGenerator().RequestReloadStaminaGauge();
  LobbyRuler().SetLobbyBeastFullStamina();
}

void GameHost::BurstTroopInRange(const RangeXInfo& rangeInfo, bool isDestroyGroundType, bool isDestroyFlyType,
                                 bool isRequestReward) {
  for (Troop* troop : BattleTroopGenerator().FindTroopsInRange(rangeInfo.StartX, rangeInfo.EndX)) {
    const bool isExposed = troop->IsGroundRole() ? isDestroyGroundType : isDestroyFlyType;
    // The search narrows the troops down, and the collision point then decides. The two flags
    // choose between ground and flying troops, so with both false nothing bursts.
    if (!isExposed || troop->IsDead() || !rangeInfo.Contains(troop->CollisionPoint())) continue;
    // Set before the death state begins, so that code run by the state change already sees it.
    troop->IsRequestReward = isRequestReward;
    DestroyTroop(*troop);
  }
}

void GameHost::BurstTroopInRangeByDelayTime(const RangeXInfo& rangeInfo) {
  TroopCorProxy().BurstTroopInRangeByDelayTime(rangeInfo);
}

void GameHost::DestroyTroop(Troop& troop) {
  // Keeps a dying troop from entering its death state a second time.
  if (!troop.IsDead()) troop.SetCurrentState(ePawnState::Battle_Death);
}

void GameHost::BurstProbInRange(const RangeXInfo& rangeInfo, bool isExecutorByFlyType, bool isRequestReward) {
  if (isExecutorByFlyType) return;
  auto& generator = BattleProbGenerator();
  // The loop erases from `GenerateProbs`, so the search result has to be a list of its own.
  for (const Ref<Prob>& prob : generator.FindProbInRange(rangeInfo.StartX, rangeInfo.EndX)) {
    BuildingDeathSmallFXPool().PopObjRandomDelay(prob->Position(), 0, kLongestProbBurstDelay, [prob, isRequestReward] {
      // This runs up to 0.15 later, when the prop may be gone or destroyed. The callback holds its
      // own copy of the reference because the loop has moved on by then.
      if (!prob || prob->IsDestroyed) return;
      prob->Burst();
      if (isRequestReward) RequestFieldObjBreakGold(prob->Position());
    });
    // Out of the live list at once, so that no second burst finds it while the effect waits.
    std::erase(generator.GenerateProbs, prob);
    generator.ReserveDestroyProbs.push_back(prob);
  }
}

}  // namespace skarn
