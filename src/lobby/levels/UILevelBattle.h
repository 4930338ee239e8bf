#pragma once

#include "app/Prelude.h"

namespace skarn {

// The page on which gold and candy raise the battle items.
class UILevelBattle {
 public:
  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
