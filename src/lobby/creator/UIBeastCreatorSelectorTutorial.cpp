/*
 * Teaches the selector with a popup and a pulsing ring. ShowTutorial starts Teach, which awaits
 * one Pulse after another while it watches ActiveCreatorUpgrade, and marks the lesson as cleared
 * at the end.
 */
#include "lobby/creator/UIBeastCreatorSelectorTutorial.h"

#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {
namespace {

constexpr Vec3 kRingOffset{0, 1.31f, 0};
constexpr Vec3 kPopupPosition{0, 14, 10};
constexpr float kPulseSpeed = 1.75f;  // turns a second

}  // namespace

REGISTER_COMPONENT(UIBeastCreatorSelectorTutorial);

void UIBeastCreatorSelectorTutorial::OnCreate() {
  Popup->OnClick.Add([this] { Popup->Owner().SetActive(false); });
}

void UIBeastCreatorSelectorTutorial::ShowTutorial() {
  if (UserProperty::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].Value() == 0) return;
  if (UserProperty::IsClearedTutorialCreatorSelector) return;
  Circle->SetValue(0);
  Circle->Owner().SetActive(true);
  Popup->Owner().SetPosition(kPopupPosition);
  Popup->Owner().SetActive(true);
  // An earlier run is stopped so that only one routine drives the ring.
  lesson.Stop();
  lesson = StartRoutine(Teach());
}

Routine UIBeastCreatorSelectorTutorial::Teach() {
  // If the upgrade is already on, the player has to switch it off and on again; if it is off, one
  // switch satisfies both loops.
  const bool atStart = UserProperty::ActiveCreatorUpgrade;
  while (UserProperty::ActiveCreatorUpgrade == atStart) co_await Pulse();
  Popup->Owner().SetActive(false);
  while (!UserProperty::ActiveCreatorUpgrade) co_await Pulse();
  Circle->Owner().SetActive(false);
  UserProperty::IsClearedTutorialCreatorSelector = true;
}

// One pulse takes about 0.95 seconds, 0.57 of them filling. Teach checks the flag between pulses,
// so it can react that much later.
Routine UIBeastCreatorSelectorTutorial::Pulse() {
  Circle->Owner().SetPosition(SelectorT->Position() + kRingOffset);
  while (Circle->GetValue() < 1) {
    Circle->SetValue(Circle->GetValue() + kPulseSpeed * Time::RealDelta());
    co_await NextFrame();
  }
  co_await WaitReal(0.33);
  Circle->SetValue(0);
  co_await WaitReal(0.05);
}

void UIBeastCreatorSelectorTutorial::Declare(Fields& fields) { FIELDS(Popup, Circle, SelectorT); }

}  // namespace skarn
