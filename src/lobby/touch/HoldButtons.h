#pragma once

#include "app/Prelude.h"
#include "engine/ui/Controls.h"

namespace skarn {

// Sits beside a button and, after a long press, clicks it again and again until the finger leaves.
class UILevelUPButtonEventTrigger : public Component {
 public:
  bool IsButtonHold = false;  // it is repeating
  Ref<Slider> HoldGauge;
  Ref<Button> LevelUPButton;

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  virtual Routine OnHoldButton();
  void Click();  // skipped while the button cannot be pressed

 private:
  bool IsPressable() const;  // a reward button that is not ready stays enabled but not interactable
  void CheckHold();
  void StopWhenOff(const PointerEvent& event);
  void Stop();
};

// Repeats by frames: every second frame and later every frame, or with IsAccelType from slow to every frame.
class UIBeastLevelUPEventTrigger : public UILevelUPButtonEventTrigger {
 public:
  bool IsAccelType = false;

  void Declare(Fields& fields) override;

 protected:
  Routine OnHoldButton() override;
};

// Repeats five times a second.
class UIGetRewardEventTrigger : public UILevelUPButtonEventTrigger {
 protected:
  Routine OnHoldButton() override;
};

}  // namespace skarn
