#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Toggle : public Control {
 public:
  bool Interactable = true;
  Ref<Node> OnMark, OffMark;  // each shown in its state
  Signal<bool> OnChange;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);  // says OnChange on a change; content writes IsOn

  bool TakesPress() const override { return true; }
  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override { ShowMarks(); }
  void OnPointer(Phase phase, const PointerEvent& event) override;

 private:
  void ShowMarks();

  bool isOn = false;
};

}  // namespace engine
