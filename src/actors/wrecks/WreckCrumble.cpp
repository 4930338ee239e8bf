/*
 * Sinks a node 5 units at a growing speed, then shows its debris, which Initialize must have
 * supplied by then.
 */
#include "actors/wrecks/WreckCrumble.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(WreckCrumble);

void WreckCrumble::Initialize(Node& debris) { debrisObj = &debris; }

void WreckCrumble::OnStart() { Animator->SetBool("DeathEnd", false); }

void WreckCrumble::StartCrumble() {
  constexpr float kDepth = 5;
  // Measured from the height at the call: a node at 2 stops at -3 or slightly below, as the last
  // step may overshoot.
  crumbleTargetY = Owner().Position().y - kDepth;
  StartRoutine(crumble());
}

Routine WreckCrumble::crumble() {
  while (Owner().Position().y > crumbleTargetY) {
    co_await NextFrame();
    crumbleSpeed += Time::Delta();
    Owner().Translate({0, -Time::Delta() * crumbleSpeed, 0});
  }
  debrisObj->SetActive(true);
  Animator->SetBool("DeathEnd", true);
}

void WreckCrumble::Declare(Fields& fields) { FIELDS(Animator); }

}  // namespace skarn
