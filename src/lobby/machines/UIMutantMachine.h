#pragma once

#include "lobby/touch/UIEventTrigger.h"

namespace skarn {

class BeastSpirit;

// Where a beast is dropped to be turned into its mutant.
class UIMutantMachine : public UIEventTrigger {
 public:
  void SetActive(bool active);  // shows or hides its UIParent
  void ExecuteFXFirstShow();
  void RequestChangeBeast(BeastSpirit& target);
};

}  // namespace skarn
