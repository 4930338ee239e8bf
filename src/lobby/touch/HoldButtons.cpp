/*
 * Turns a long press on a button into repeated clicks. A press starts MeasureHold, which on
 * completion sets IsButtonHold and starts OnHoldButton, the loop that derived classes supply.
 * Leaving, lifting, dragging off or being disabled leads to Stop, which ends measuring and
 * repeating together.
 */
#include "lobby/touch/HoldButtons.h"

#include "engine/scene/Fields.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"
#include "lobby/touch/UIEventTrigger.h"

namespace skarn {
namespace {

constexpr float kGaugeDelay = 0.15f, kGaugeSeconds = 0.6f;
constexpr float kRewardPeriod = 0.2f;

// The frames between clicks start at FirstTerm and fall by Step, down to 1, after every ClicksPerStep clicks.
struct Cadence {
  int FirstTerm, ClicksPerStep, Step;
};
constexpr Cadence kPlain{2, 115, 1}, kAccelerating{20, 2, 2};

}  // namespace

REGISTER_COMPONENT(UILevelUPButtonEventTrigger);
REGISTER_COMPONENT(UIBeastLevelUPEventTrigger);
REGISTER_COMPONENT(UIGetRewardEventTrigger);

// It takes the drags that start on its button, so that a finger drifting on the button goes on repeating instead of
// scrolling the list around it; leaving the button stops it.
void UILevelUPButtonEventTrigger::OnCreate() {
  PointerTrigger& trigger = PointerTriggerOf(Owner());
  trigger.OnDown.Add([this](const PointerEvent&) { CheckHold(); });
  trigger.OnExit.Add([this](const PointerEvent&) { Stop(); });
  trigger.OnUp.Add([this](const PointerEvent&) { Stop(); });
  trigger.OnDrag.Add([this](const PointerEvent& event) { StopWhenOff(event); });
  Stop();
}

void UILevelUPButtonEventTrigger::StopWhenOff(const PointerEvent& event) {
  // Compares the node that would take a press under the finger, not the widget found there, with
  // this one.
  if (PointerRouter::PressTarget(PickWidget(event.Position)) != &Owner()) Stop();
}

void UILevelUPButtonEventTrigger::OnDisable() { Stop(); }

void UILevelUPButtonEventTrigger::CheckHold() {
  if (!IsPressable()) return;
  const auto startRepeating = [this] {
    IsButtonHold = true;
    StartRoutine(OnHoldButton());
  };
  // The hold test can say yes throughout, because Stop kills the routine when the finger goes. A
  // firm press is ignored, so repeating starts after 0.15 + 0.6 = 0.75 seconds.
  StartRoutine(MeasureHold(
      HoldGauge, kGaugeDelay, kGaugeSeconds, [] { return true; }, startRepeating, FirmPress::IsIgnored));
}

void UILevelUPButtonEventTrigger::Stop() {
  if (HoldGauge) HoldGauge->Owner().SetActive(false);
  // No handles are kept for the two routines, and the endless loop in UIBeastLevelUPEventTrigger
  // has no other end.
  StopAllRoutines();
  IsButtonHold = false;
}

bool UILevelUPButtonEventTrigger::IsPressable() const {
  return LevelUPButton->Enabled() && LevelUPButton->Interactable;
}

void UILevelUPButtonEventTrigger::Click() {
  // Checked at each repeat, since an earlier click may have left the button disabled. The loop
  // goes on and clicks again if it recovers.
  if (IsPressable()) LevelUPButton->OnClick();
}

Routine UILevelUPButtonEventTrigger::OnHoldButton() { co_await NextFrame(); }

void UILevelUPButtonEventTrigger::Declare(Fields& fields) { FIELDS(HoldGauge, LevelUPButton); }

Routine UIBeastLevelUPEventTrigger::OnHoldButton() {
  const Cadence cadence = IsAccelType ? kAccelerating : kPlain;
  int term = cadence.FirstTerm;
  co_await NextFrame();
  for (int clickCount = 1;; ++clickCount) {
    Click();
    // The accelerating cadence waits 20 frames after click 1, 18 after clicks 2 and 3, 16 after
    // click 4, and 1 from click 20 on. The plain one drops from 2 to 1 at click 115.
    if (clickCount % cadence.ClicksPerStep == 0) term = std::max(term - cadence.Step, 1);
    for (int frame = 0; frame < term; ++frame) co_await NextFrame();
  }
}

void UIBeastLevelUPEventTrigger::Declare(Fields& fields) {
  UILevelUPButtonEventTrigger::Declare(fields);
  FIELDS(IsAccelType);
}

Routine UIGetRewardEventTrigger::OnHoldButton() {
  while (IsButtonHold) {
    Click();
    co_await WaitReal(kRewardPeriod);
  }
}

}  // namespace skarn
