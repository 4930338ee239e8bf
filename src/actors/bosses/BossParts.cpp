/*
 * Links boss templates to the boss code. Two of the parts hold the points to fire from, and the
 * other two turn animation events into messages sent up the node tree. `Declare` registers the
 * fields and event names, while `Gaps` names what a template lacks, or returns an empty list when
 * it has what is checked.
 */
#include "actors/bosses/BossParts.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BossFireSpawn);
REGISTER_COMPONENT(BossAnimationEvent);
REGISTER_COMPONENT(BossGeneralFireSpawn);
REGISTER_COMPONENT(BossGeneralAnimationEvent);

void BossFireSpawn::Declare(Fields& fields) { FIELDS(BindFireSpawns); }

// Only an empty list is reported. An index past the end of a shorter list throws in `operator[]`.
std::vector<std::string> BossFireSpawn::Gaps() const {
  if (BindFireSpawns.empty()) return {"a boss needs a point to fire from"};
  return {};
}

void BossAnimationEvent::Declare(Fields& fields) {
  FIELDS(ContactorA, ContactorB);
  fields.On("Attack1HitEvent", [this] { Attack1HitEvent(); });
  fields.On("Attack2HitEvent", [this] { Attack2HitEvent(); });
}

std::vector<std::string> BossAnimationEvent::Gaps() const {
  if (!ContactorA || !ContactorB) return {"both contactors are needed"};
  return {};
}

void BossGeneralFireSpawn::Declare(Fields& fields) { FIELDS(BindLauncherFireSpawns, BindMainArmamentsFireSpawns); }

std::vector<std::string> BossGeneralFireSpawn::Gaps() const {
  // `BossGeneral` reads a point for every weapon by index, so a shorter list would throw there.
  const bool isWhole = BindMainArmamentsFireSpawns.size() == MAIN_ARMAMENT_COUNT &&
                       BindLauncherFireSpawns.size() == MISSILE_LAUNCHER_COUNT;
  if (!isWhole) return {"the general has six cannon points and two launcher points"};
  return {};
}

void BossGeneralAnimationEvent::Declare(Fields& fields) {
  fields.On("FireMainArmament1", [this] { FireMainArmament1(); });
  fields.On("FireMainArmament2", [this] { FireMainArmament2(); });
  fields.On("FireMainArmament3", [this] { FireMainArmament3(); });
  fields.On("FireMissile", [this] { FireMissile(); });
}

std::vector<std::string> BossGeneralAnimationEvent::Gaps() const {
  const auto* animator = Owner().Get<Animator>();
  // Exactly one: without the event the attack would not end, and with two the launchers would fire
  // twice in one attack. A missing animator is reported the same way.
  if (animator && std::ranges::count(animator->EventsOf("Attack"), "FireMissile") == 1) return {};
  return {"the state Attack needs the event FireMissile, which ends the attack"};
}

}  // namespace skarn
