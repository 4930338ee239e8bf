/*
 * Runs bosses whose attack is a timed series of strikes over a fixed area. Fire starts the
 * animation, the sound and a coroutine that deals the strikes and then ends the attack.
 */
#include "actors/bosses/AreaBosses.h"

#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "engine/animation/Animator.h"

namespace skarn {

BossRocket::BossRocket() : BossArea({6.15f, 0.5f, "Boss_1200_Attack", &FXElements::BossRocketHitFX}) {}

BossAudioMania::BossAudioMania() : BossArea({6.31f, 0.9f, "Boss_1400_Attack", &FXElements::BossAudioManiaHitFX}) {}

BossArea::BossArea(const Barrage& barrage) : barrage(barrage) {
  AttackDetectRange = 25;
  AttackDelay = 4;
  AttackDuration = barrage.Duration;
}

void BossArea::Initialize() {
  Boss::Initialize();
  attackRangeInfo = areaAttackRange();
}

void BossArea::Fire() {
  Animator->SetTrigger("Attack_A_Start");
  playSound(barrage.Sound);
  StartRoutine(fire());
}

Routine BossArea::fire() {
  constexpr double kStrikeGap = 0.25;
  const Node& hitFX = ((*App::Instance().FXElements).*barrage.HitFX)->Owner();
  co_await Wait(barrage.WindUp);
  // BossRocket strikes first after 0.75 seconds and last after 5.5, within its 6.15 second
  // duration.
  for (int strike = 0; strike < oneTimeAttackDamageCount; ++strike) {
    co_await Wait(kStrikeGap);
    // Tested before each strike, so a boss that falls midway deals no more damage and skips
    // FinishAttack.
    if (IsFallingOrDead()) co_return;
    strikeArea(attackRangeInfo, Stat.Power, hitFX);
  }
  Animator->SetTrigger("Attack_A_LoopEnd");
  FinishAttack();
}

}  // namespace skarn
