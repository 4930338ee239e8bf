#pragma once

#include "app/Prelude.h"

namespace skarn {

// The shop's real-money page.
class UIShopIAPPart {
 public:
  void ReloadInfo();
};

}  // namespace skarn
