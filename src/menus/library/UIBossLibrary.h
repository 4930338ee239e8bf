#pragma once

#include "app/Prelude.h"

namespace skarn {

// The library of bosses.
class UIBossLibrary {
 public:
  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
