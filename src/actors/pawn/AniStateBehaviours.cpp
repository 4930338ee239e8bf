/*
 * Passes what an Animator does on to the actor around it. On leaving a state, three of the
 * behaviours report to a pawn, a beast or whoever handles "onFinishAttackAnimation" higher up. The
 * fourth watches a curve during the state and sends "HitTarget" at the moment of the blow.
 */
#include "actors/pawn/AniStateBehaviours.h"

#include "actors/beasts/Beast.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(AniStateBehaviour);
REGISTER_COMPONENT(Attack1StateBehaviour);
REGISTER_COMPONENT(AttackFinishAniStateBehaviour);
REGISTER_COMPONENT(SkillFinishAniStateBehaviour);

void AniStateBehaviour::OnStateExit(Animator& animator) {
  if (auto* pawn = animator.Owner().Get<Pawn>()) pawn->OnFinishAniState(StateType);
}

void AniStateBehaviour::Declare(Fields& fields) {
  StateCallback::Declare(fields);
  FIELDS(StateType);
}

void Attack1StateBehaviour::OnStateEnter(Animator& animator) {
  parentObject = animator.Owner().Parent();
  elapsedTime += Time::Delta();
}

void Attack1StateBehaviour::OnStateUpdate(Animator& animator) {
  constexpr float kHitLevel = 0.9f;
  // Set at the first value above 0.9 and cleared on exit, so a curve that peaks twice still gives
  // one hit.
  if (isCommandPlayEffect) return;
  elapsedTime += Time::Delta();
  // With a state of 2 seconds, 0.5 seconds in reads the curve at 0.25; a value of exactly 0.9 does
  // not count yet.
  isCommandPlayEffect = attackCurve.Evaluate(elapsedTime / animator.StateLength()) > kHitLevel;
  if (isCommandPlayEffect && parentObject) parentObject->Send("HitTarget");
}

void Attack1StateBehaviour::OnStateExit(Animator&) {
  elapsedTime = 0;
  isCommandPlayEffect = false;
}

void Attack1StateBehaviour::Declare(Fields& fields) {
  StateCallback::Declare(fields);
  FIELDS(attackCurve);
}

void AttackFinishAniStateBehaviour::OnStateExit(Animator& animator) {
  animator.Owner().SendUpwards("onFinishAttackAnimation");
}

void SkillFinishAniStateBehaviour::OnStateExit(Animator& animator) {
  if (auto* beast = animator.Owner().GetInParents<Beast>()) beast->OnFinishSkillAnimation();
}

}  // namespace skarn
