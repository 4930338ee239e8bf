/*
 * Decides when a boss attacks: idling looks for beasts at intervals, and resting leads to another
 * attack or back to idling.
 */
#include "actors/bosses/BossStates.h"

#include "battle/GameHost.h"
#include "battle/camera/BehaviorScore.h"
#include "engine/core/Time.h"

namespace skarn {

void BossStateBattle_Idle::Doing() {
  constexpr float beastDetectTime = 0.5f;
  elapsedTime += Time::Delta();
  if (elapsedTime < beastDetectTime) return;
  elapsedTime = 0;
  if (owner.IsBeastDetected()) startAttack();
}

void BossStateBattle_Idle::startAttack() { owner.SetCurrentState(ePawnState::Battle_Attack); }

void BossStateBattle_GreenLight_Idle::startAttack() {
  // Announces the zoom-out, then attacks as the plain idle does.
  owner.OnBehaviorScoreMic.Say(GameHost::BehaviorScore().ZoomInOutScorePeriods[eBehaviorState::ToZoomOut_Boss]);
  BossStateBattle_Idle::startAttack();
}

void BossStateBattle_AfterAttack::Doing() {
  elapsedTime += Time::Delta();
  if (elapsedTime < owner.AttackDelay) return;
  // A beast in range skips the idle state, whose half second of waiting would lengthen the rest.
  owner.SetCurrentState(owner.IsBeastDetected() ? ePawnState::Battle_Attack : ePawnState::Battle_Idle);
}

}  // namespace skarn
