/*
 * Forwards pointer events of a node to virtual methods and measures long presses with a gauge.
 * OnCreate connects the touch events, and InitializeDrag adds the drag events for targets that
 * want them. StartCheckHold runs MeasureHold for as long as IsOverSlot holds and ends in
 * StartDetectHold.
 */
#include "lobby/touch/UIEventTrigger.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"

namespace skarn {

PointerTrigger& PointerTriggerOf(Node& node) {
  PointerTrigger* trigger = node.Get<PointerTrigger>();
  return trigger ? *trigger : node.Add<PointerTrigger>();
}

Routine MeasureHold(Ref<Slider> gauge, float delay, float duration, std::function<bool()> isHeld, Action onHold,
                    FirmPress firmPress) {
  gauge->SetValue(0);
  for (float timer = 0; isHeld();) {
    co_await NextFrame();
    timer += Time::RealDelta();
    if (timer > delay) {
      gauge->Owner().SetActive(true);
      // With a delay of 0.3 and a duration of 0.33 the gauge is half full at 0.465 seconds.
      gauge->SetValue((timer - delay) / duration);
    }
    // A firm press can complete the hold even during the delay, before the gauge has shown.
    const bool isComplete = timer >= delay + duration || (firmPress == FirmPress::Completes && IsFirmPress());
    // The hold may have ended during the frame just waited for, so it is asked again before onHold
    // may run.
    if (isComplete && isHeld()) {
      gauge->Owner().SetActive(false);
      gauge->SetValue(0);
      // Runs last, so that the action finds the gauge already hidden and empty.
      onHold();
      co_return;
    }
  }
  gauge->Owner().SetActive(false);
}

void UIEventTrigger::OnCreate() {
  PointerTrigger& trigger = PointerTriggerOf(Owner());
  trigger.OnDown.Add([this](const PointerEvent& event) { OnPointerDownDelegate(event); });
  trigger.OnEnter.Add([this](const PointerEvent& event) { OnPointerEnterDelegate(event); });
  trigger.OnExit.Add([this](const PointerEvent& event) { OnPointerExitDelegate(event); });
  trigger.OnUp.Add([this](const PointerEvent& event) { OnPointerUpDelegate(event); });
}

void UIEventTrigger::InitializeDrag() {
  PointerTrigger& trigger = PointerTriggerOf(Owner());
  // A second call would add these listeners again and deliver each drag twice.
  trigger.OnBeginDrag.Add([this](const PointerEvent& event) { OnPointerBeginDragDelegate(event); });
  trigger.OnDrag.Add([this](const PointerEvent& event) { OnPointerDragDelegate(event); });
  trigger.OnEndDrag.Add([this](const PointerEvent& event) { OnPointerEndDragDelegate(event); });
}

void UIEventTrigger::StartCheckHold() {
  StopCheckHold();
  holdCheck = StartRoutine(CheckHold());
}

void UIEventTrigger::StopCheckHold() {
  holdCheck.Stop();
  // A stopped routine does not reach its own hiding of the gauge, so it is done here.
  HoldGauge->Owner().SetActive(false);
}

Routine UIEventTrigger::CheckHold() {
  return MeasureHold(
      HoldGauge, holdCheckStartTime, holdTime, [this] { return IsOverSlot; }, [this] { StartDetectHold(); });
}

void UIEventTrigger::OnHoldAction() { StartRoutine(OnHoldButton()); }

Routine UIEventTrigger::OnHoldButton() { co_await NextFrame(); }

void UIEventTrigger::Declare(Fields& fields) { FIELDS(HoldGauge, TouchOverFXObj); }

}  // namespace skarn
