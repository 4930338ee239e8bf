#pragma once

#include <optional>

#include "engine/ui/Control.h"

namespace engine {

// Clicks while it is enabled and Interactable, and sinks while pressed. Otherwise it still blocks the finger.
class Button : public Control {
 public:
  bool Interactable = true;
  bool Sinks = true;
  Signal<> OnClick;

  Image* Face() const;  // the image on its node, or the one content names as Face

  bool TakesPress() const override { return true; }
  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override { ShowPressed(false); }
  void OnPointer(Phase phase, const PointerEvent& event) override;
  void ShowPressed(bool isPressed) override;

 private:
  Ref<Image> face;
  std::optional<Vec3> raisedScale;  // while it is sunk
};

}  // namespace engine
