#pragma once

#include "engine/ui/Control.h"

namespace engine {

// Says the pointer's events for its node and for what lies below it. It takes drags from an enclosing scroll list
// only when it has a drag listener.
class PointerTrigger : public Control {
 public:
  Signal<const PointerEvent&> OnDown, OnUp, OnClick, OnEnter, OnExit, OnBeginDrag, OnDrag, OnEndDrag;

  bool TakesPress() const override { return Enabled(); }
  bool TakesDrag() const override;
  bool IsSolid() const override { return false; }

 protected:
  void OnPointer(Phase phase, const PointerEvent& event) override;
};

}  // namespace engine
