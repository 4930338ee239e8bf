#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A gauge, or with Interactable a slider.
class Slider : public Control {
 public:
  float Min = 0, Max = 1;
  bool WholeNumbers = false;
  bool Interactable = false;
  Ref<Node> Fill, Handle;  // their x anchors follow the value; a Fill with a filled Image gets its amount instead
  Signal<float> OnChange;

  float GetValue() const { return Allowed(value); }
  void SetValue(float wanted);  // clamped, NaN gives Min; says OnChange on a change; content writes Value
  float Fraction() const;       // 0 when the range is empty

  bool TakesPress() const override { return Interactable && Enabled(); }
  bool TakesDrag() const override { return TakesPress(); }
  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override { Show(); }
  void OnPointer(Phase phase, const PointerEvent& event) override;

 private:
  void OnLateFrame() override { Show(); }  // the range may have changed
  float Allowed(float wanted) const;
  void Show();

  float value = 0;
  float shownFraction = -1;
};

}  // namespace engine
