#pragma once

#include "app/Prelude.h"

namespace skarn {

// The shop's page of goods for gold and candy.
class UIShopGamePart {
 public:
  void Initialize();
  void ReloadInfoGold();
  void ReloadInfoCandy();
};

}  // namespace skarn
