/*
 * Flips a state on a click and swaps its two marks before listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool value) {
  // A listener that sets the same state again stops here, so it starts no loop.
  if (value == isOn) return;
  isOn = value;
  ShowMarks();
  OnChange(value);
}

void Toggle::ShowMarks() {
  if (OnMark) OnMark->SetActive(isOn);
  if (OffMark) OffMark->SetActive(!isOn);
}

void Toggle::OnPointer(Phase phase, const PointerEvent&) {
  if (phase == Phase::Click && Interactable) SetOn(!isOn);
}

void Toggle::Declare(Fields& fields) {
  FIELDS(Interactable, OnMark, OffMark);
  fields("IsOn", isOn);
}

}  // namespace engine
