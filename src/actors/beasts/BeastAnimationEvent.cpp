/*
 * Turns the events of a beast's animation clips into calls on its Beast. An event arrives by name
 * through the table in Declare, its method finds the beast through findBeast, and the beast is
 * handed the position of the contactor or foot concerned. This is what makes blows, casts and
 * steps happen in time with the picture. Gaps checks a template for the parts, parameters and clip
 * events that this path depends on.
 */
#include "actors/beasts/BeastAnimationEvent.h"

#include <algorithm>

#include "actors/beasts/Beast.h"
#include "actors/pawn/AniStateBehaviours.h"
#include "actors/pawn/Markers.h"
#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "engine/input/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BeastAnimationEvent);

// Searches upwards once and keeps the result. While there is none, each event searches again, so a
// model that is put under a beast later still finds it.
Beast* BeastAnimationEvent::findBeast() {
  if (!receiver) receiver = Owner().GetInParents<Beast>();
  return receiver;
}

void BeastAnimationEvent::EnableAutoFace() {
  if (Beast* beast = findBeast()) beast->SetEnableAutoFaceMotion(true);
}

void BeastAnimationEvent::DisableAutoFace() {
  if (Beast* beast = findBeast()) beast->SetDisableAutoFaceMotion();
}

void BeastAnimationEvent::Attack1HitEvent() {
  if (Beast* beast = findBeast()) beast->OnAttackA(ContactorA->Position());
}

void BeastAnimationEvent::Attack2HitEvent() {
  if (Beast* beast = findBeast()) beast->OnAttackB(ContactorB->Position());
}

// Both skill events fire the same skill and differ only in the contactor it starts from.
void BeastAnimationEvent::SkillStartEvent1() {
  if (Beast* beast = findBeast()) beast->OnActiveSkill(ContactorA->Position());
}

void BeastAnimationEvent::SkillStartEvent2() {
  if (Beast* beast = findBeast()) beast->OnActiveSkill(ContactorB->Position());
}

void BeastAnimationEvent::BeastStepAStart() { landStep(*FootA); }

void BeastAnimationEvent::BeastStepBStart() { landStep(*FootB); }

void BeastAnimationEvent::landStep(const Node& foot) {
  Beast* beast = findBeast();
  if (!beast) return;
  const Vec3 position = foot.Position();
  const bool isInBattle = beast->Stat != nullptr;
  // The step effect comes from the battle's pool, so it is left out for a beast without a Stat;
  // the step itself is still reported.
  if (isInBattle) GameHost::BeastStepFXPool().PopObj(position);
  beast->OnStepLand(position.x);
}

void BeastAnimationEvent::BeastStepAEnd() {
  if (Beast* beast = findBeast()) beast->OnStepDepart();
}

// The beast has one hold for both feet, so either foot's end lifts it.
void BeastAnimationEvent::BeastStepBEnd() { BeastStepAEnd(); }

void BeastAnimationEvent::BeastWingFlap() {
  if (Beast* beast = findBeast()) beast->OnWingFlap();
}

void BeastAnimationEvent::Declare(Fields& fields) {
  // The four nodes are set in the template. The event methods read them without a check, which is
  // why Gaps asks for all of them.
  FIELDS(ContactorA, ContactorB, FootA, FootB);
  // The strings have to match the event names in the clips exactly.
  fields.On("EnableAutoFace", [this] { EnableAutoFace(); });
  fields.On("DisableAutoFace", [this] { DisableAutoFace(); });
  fields.On("Attack1HitEvent", [this] { Attack1HitEvent(); });
  fields.On("Attack2HitEvent", [this] { Attack2HitEvent(); });
  fields.On("SkillStartEvent1", [this] { SkillStartEvent1(); });
  fields.On("SkillStartEvent2", [this] { SkillStartEvent2(); });
  fields.On("BeastStepAStart", [this] { BeastStepAStart(); });
  fields.On("BeastStepBStart", [this] { BeastStepBStart(); });
  fields.On("BeastStepAEnd", [this] { BeastStepAEnd(); });
  fields.On("BeastStepBEnd", [this] { BeastStepBEnd(); });
  fields.On("BeastWingFlap", [this] { BeastWingFlap(); });
}

// Any of these would leave a beast standing for good, waiting for an event that never comes.
std::vector<std::string> BeastAnimationEvent::Gaps() const {
  const Node& root = Owner();
  const auto* animator = root.Get<Animator>();
  // The checks below read the Animator, so without one this is the only gap reported.
  if (!animator) return {"a beast needs an Animator"};

  std::vector<std::string> gaps;
  // Collects instead of stopping at the first gap, so one run shows everything that is left to
  // add.
  const auto need = [&gaps](bool isThere, const std::string& what) {
    if (!isThere) gaps.push_back("a beast needs " + what);
  };
  // Counts by the beginning of the name, so "Attack" finds Attack1HitEvent as well as
  // Attack2HitEvent, and either may stand in either clip.
  const auto countEvents = [animator](std::string_view state, std::string_view stem) {
    return std::ranges::count_if(animator->EventsOf(state), [stem](auto event) { return event.starts_with(stem); });
  };
  need(ContactorA && ContactorB && FootA && FootB, "both contactors and both feet");
  need(root.Get<CircleCollider>() && root.Get<SortingGroup>(), "a CircleCollider and a SortingGroup");
  need(root.Get<SkillFinishAniStateBehaviour>(), "a SkillFinishAniStateBehaviour");
  need(root.FindChild("Pivot") && root.FindChild("BottomShadow"), "the children Pivot and BottomShadow");
  need(FindMarked<ShadowMarker>(root), "a ShadowMarker");
  for (const char* name :
       {"IsMove", "HorizonVector", "Attack_1", "Attack_2", "Skill_A", "Blink", "OpenMouth", "Wakeup"}) {
    need(animator->HasParameter(name), std::string("the parameter ") + name);
  }
  for (const char* name : {"Idle", "Beast_Idle", "Beast_Walk"}) {
    need(animator->HasState(name), std::string("the state ") + name);
  }
  // Exactly one: with none the attack would never reach finishHit, and with two a single blow
  // would strike twice.
  need(countEvents("Attack_1", "Attack") == 1 && countEvents("Attack_2", "Attack") == 1,
       "one hit event in each attack");
  // Either of the two start events will do, as both lead to OnActiveSkill.
  need(countEvents("Skill_A", "SkillStartEvent") == 1, "one fire event in its skill");
  return gaps;
}

}  // namespace skarn
