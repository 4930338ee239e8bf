#pragma once

#include "lobby/touch/UIEventTrigger.h"

namespace skarn {

class BeastSpirit;

// Where a beast is dropped to be thrown away.
class UIBeastTrash : public UIEventTrigger {
 public:
  bool IsTouchEnter() const { return IsOverSlot; }
  void RequestDeleteBeast(BeastSpirit& target);
};

}  // namespace skarn
