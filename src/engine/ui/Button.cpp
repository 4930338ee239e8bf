/*
 * Passes a click on to OnClick and shrinks its node while pressed. raisedScale holds the scale to
 * return to and also tells whether the button is sunk now.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kSunkScale = 0.94f;

}  // namespace

REGISTER_COMPONENT(Button);

Image* Button::Face() const { return face ? face.Get() : Owner().Get<Image>(); }

void Button::OnPointer(Phase phase, const PointerEvent&) {
  if (phase == Phase::Click && Interactable) OnClick();
}

void Button::ShowPressed(bool isPressed) {
  // A second press while sunk must not store the sunk scale as the raised one. Rising ignores
  // Interactable, so a button turned off mid-press still comes back up.
  if (isPressed && Interactable && Sinks && !raisedScale) {
    raisedScale = Owner().LocalScale();
    Owner().SetLocalScale(*raisedScale * kSunkScale);
  } else if (!isPressed && raisedScale) {
    // Whoever scaled the node meanwhile has the last word.
    if (Owner().LocalScale() == *raisedScale * kSunkScale) Owner().SetLocalScale(*raisedScale);
    raisedScale.reset();
  }
}

void Button::Declare(Fields& fields) {
  FIELDS(Interactable, Sinks);
  fields("Face", face);
}

}  // namespace engine
