#pragma once

#include "app/Prelude.h"
#include "engine/ui/Controls.h"

namespace skarn {

// The base of the lobby's touch targets. It listens to the PointerTrigger on its node, adding one if there is none.
class UIEventTrigger : public Component {
 public:
  bool IsOverSlot = false;  // the pointer is over it; derived targets keep this, and the drop routing reads it
  bool IsButtonHold = false;
  Rect DragLimit;  // in world units, for a target that can be moved
  Ref<Slider> HoldGauge;
  Ref<Node> TouchOverFXObj;

  void InitializeDrag();  // once, for a target that takes drags

  virtual void OnPointerDownDelegate(const PointerEvent&) {}
  virtual void OnPointerEnterDelegate(const PointerEvent&) {}
  virtual void OnPointerExitDelegate(const PointerEvent&) {}
  virtual void OnPointerUpDelegate(const PointerEvent&) {}
  virtual void OnPointerBeginDragDelegate(const PointerEvent&) {}
  virtual void OnPointerDragDelegate(const PointerEvent&) {}
  virtual void OnPointerEndDragDelegate(const PointerEvent&) {}

  // Fills the gauge for as long as IsOverSlot holds, then calls StartDetectHold.
  virtual void StartCheckHold();
  virtual void StartDetectHold() { IsButtonHold = true; }
  virtual void OnHoldAction();

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override;
  virtual Routine CheckHold();
  virtual Routine OnHoldButton();
  void StopCheckHold();

  float holdCheckStartTime = 0.3f;  // real seconds before the gauge shows
  float holdTime = 0.33f;           // and until it is full

 private:
  RoutineHandle holdCheck;
};

// The node's PointerTrigger, added if it has none.
PointerTrigger& PointerTriggerOf(Node& node);

enum class FirmPress { Completes, IsIgnored };

// Waits `delay`, then shows the gauge filling over `duration` (real seconds), then runs `onHold`. It gives up as soon
// as `isHeld` says no.
Routine MeasureHold(Ref<Slider> gauge, float delay, float duration, std::function<bool()> isHeld, Action onHold,
                    FirmPress firmPress = FirmPress::Completes);

}  // namespace skarn
