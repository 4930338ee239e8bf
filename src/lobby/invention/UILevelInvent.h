#pragma once

#include "app/Prelude.h"

namespace skarn {

// The panel on which candy buys a level of a random invention.
class UILevelInvent {
 public:
  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
