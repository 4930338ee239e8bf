/*
 * Turns the pointer phases a control receives into signals of the same names, and claims drags
 * only while a drag signal has a listener.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(PointerTrigger);

bool PointerTrigger::TakesDrag() const {
  return Enabled() && !(OnBeginDrag.Empty() && OnDrag.Empty() && OnEndDrag.Empty());
}

void PointerTrigger::OnPointer(Phase phase, const PointerEvent& event) {
  switch (phase) {
    case Phase::Enter: return OnEnter(event);
    case Phase::Down: return OnDown(event);
    // A grab has no signal, so it ends here and listeners hear nothing of it.
    case Phase::Grab: return;
    case Phase::BeginDrag: return OnBeginDrag(event);
    case Phase::Drag: return OnDrag(event);
    case Phase::Up: return OnUp(event);
    case Phase::Click: return OnClick(event);
    case Phase::EndDrag: return OnEndDrag(event);
    case Phase::Exit: return OnExit(event);
  }
}

}  // namespace engine
