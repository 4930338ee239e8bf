#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace skarn {

class UIBeastLaneSlot;

// Notices a short hold on an occupied slot while a page covers the floor. The slot passes it the pointer's events.
class UIBeastLaneSlotHoldCheck : public Component {
 public:
  bool IsEnable = true, IsOverSlot = false, IsButtonHold = false;
  Ref<Slider> HoldGauge;
  Ref<UIBeastLaneSlot> Lane;

  void OnPointerDown();
  void OnPointerEnter();
  void OnPointerLeave();  // an exit, a release or the start of a drag

  void Declare(Fields& fields) override;

 protected:
  virtual void OnHold() {}

 private:
  void StartCheckHold();
  void StartDetectHold();

  RoutineHandle check;
};

// Opens the window that describes the slot's beast.
class UILaneBeastInfo : public UIBeastLaneSlotHoldCheck {
 protected:
  void OnHold() override;
};

}  // namespace skarn
