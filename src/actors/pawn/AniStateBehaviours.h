#pragma once

#include "actors/pawn/PawnState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Curve.h"

namespace skarn {

// Each of these sits beside an Animator and lists the States that it hears of.

// Tells the pawn on the same node that the state was left.
class AniStateBehaviour : public StateCallback {
 public:
  ePawnState StateType = ePawnState::Battle_Spawn;

  void OnStateExit(Animator& animator) override;
  void Declare(Fields& fields) override;
};

// Sends "HitTarget" to the animator's parent once a visit, when the curve over the state's normalised time passes 0.9.
class Attack1StateBehaviour : public StateCallback {
 public:
  Curve attackCurve;

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
  void Declare(Fields& fields) override;

 private:
  Ref<Node> parentObject;
  float elapsedTime = 0;
  bool isCommandPlayEffect = false;
};

// Sends "onFinishAttackAnimation" upwards when the state is left.
class AttackFinishAniStateBehaviour : public StateCallback {
 public:
  void OnStateExit(Animator& animator) override;
};

// Tells the beast on or above the node that its skill animation was left.
class SkillFinishAniStateBehaviour : public StateCallback {
 public:
  void OnStateExit(Animator& animator) override;
};

}  // namespace skarn
