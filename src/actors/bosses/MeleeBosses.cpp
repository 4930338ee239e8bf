/*
 * Turns animation events into blows for the bosses that fight with two hands. Fire sets a trigger;
 * the clip then sends "onAttackA" or "onAttackB", and the handler reads that hand's contactor at
 * that moment to place the damage. The mace chains its swings through "onFinishAttackAnimation",
 * while the slasher starts a routine that hits repeatedly. Initialize has to run before those
 * events arrive, because it finds the hands.
 */
#include "actors/bosses/MeleeBosses.h"

#include "actors/RandomChoice.h"
#include "actors/bosses/BossParts.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleLaneHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

void HitClosestBeast(RangeXInfo range, float power, const FXDestroySelf& hitFX) {
  GameHost::SendDamageToClosestAnyRoleBeast(
      range, power, [&hitFX](Vec2 hitPos) { GameHost::PlayFX(&hitFX.Owner(), Vec3(hitPos, 0)); });
}

}  // namespace

void BossMelee::Initialize() {
  Boss::Initialize();
  hands = &Animator->Owner().Require<BossAnimationEvent>();
}

void BossMelee::Declare(Fields& fields) {
  fields.On("onAttackA", [this] { onAttackA(hands->ContactorA->Position()); });
  fields.On("onAttackB", [this] { onAttackB(hands->ContactorB->Position()); });
}

BossMace::BossMace() {
  AttackDetectRange = 32;
  AttackDelay = 0.867f;
  AttackDuration = 12.77f;
}

void BossMace::PrepareBossPower() {
  constexpr float kCountedHits = 30;
  setBossPower(kCountedHits);
}

void BossMace::Declare(Fields& fields) {
  BossMelee::Declare(fields);
  fields.On("onFinishAttackAnimation", [this] { onFinishAttackAnimation(); });
}

void BossMace::setAnimatorByAttack() {
  Animator->Speed = addedAnimSpeed;
  Animator->SetTrigger("Attack");
  ++maceAttackCount;
}

// Fire counts the first swing, and each finished clip starts the next until sixteen are counted.
// The speed grows by 0.25 a swing: 1, 1.25, 1.5 and so on, up to 4.75 for the last.
void BossMace::onFinishAttackAnimation() {
  constexpr int kSwings = 16;
  constexpr float kSpeedStep = 0.25f, kTopSpeed = 5;
  if (!IsFallingOrDead() && maceAttackCount < kSwings) {
    addedAnimSpeed = std::min(addedAnimSpeed + kSpeedStep, kTopSpeed);
    setAnimatorByAttack();
    return;
  }
  // Reached after the last swing, and also on a fall or death, so that the next Fire starts from
  // the normal speed and a count of zero.
  Animator->Speed = addedAnimSpeed = 1;
  maceAttackCount = 0;
  FinishAttack();
}

void BossMace::sendDamageToBeast(Vec3 contact, const char* sound) {
  constexpr float kBehind = 6;
  constexpr int kMiddleLane = 2;
  const FXElements& effects = *App::Instance().FXElements;
  const RangeXInfo range = RangeCreator::GetRangeX(eRangePivot::Left, contact.x, AttackDetectRange, {.right = kBehind});
  HitClosestBeast(range, Stat.Power, *effects.BossMaceHitFX);
  GameHost::PlayFX(&effects.BossMaceGroundHitFX->Owner(), {contact.x, GameHost::BattleLaneHandler()[kMiddleLane].y, 0});
  playSound(sound);
}

BossSlasher::BossSlasher() {
  AttackDetectRange = 30;
  AttackDelay = 1;
  AttackDuration = 3.39f;
}

void BossSlasher::Fire() {
  playSound("Boss_800_Attack");
  // Flipped before use, so the first attack is made with B.
  attackHand = attackHand == eAttackHand::A ? eAttackHand::B : eAttackHand::A;
  Animator->SetTrigger(attackHand == eAttackHand::A ? "Attack_A_Start" : "Attack_B_Start");
}

Routine BossSlasher::attackByDotDamage(Vec3 contact) {
  constexpr double attackPeriod = 0.2;
  // Fixed where the hand landed, before the first wait, so it does not follow the boss.
  const RangeXInfo range =
      RangeCreator::GetRangeX(eRangePivot::Center, contact.x, AttackDetectRange, {.left = AttackDetectRange / 2});
  for (int hit = 0; hit < oneTimeAttackDamageCount; ++hit) {
    co_await Wait(attackPeriod);
    if (IsFallingOrDead()) co_return;
    // A tick with nobody in range still counts, so the attack keeps its length: ten waits of 0.2,
    // about 2 seconds.
    if (!GameHost::IsFoundClosestBeastInRange(range)) continue;
    HitClosestBeast(range, Stat.Power, *App::Instance().FXElements->BossSlasherHitFX);
    playSound(PickTake("Boss_800_Attack_Hit", 3));
  }
  Animator->SetTrigger(attackHand == eAttackHand::A ? "Attack_A_LoopEnd" : "Attack_B_LoopEnd");
  FinishAttack();
}

}  // namespace skarn
