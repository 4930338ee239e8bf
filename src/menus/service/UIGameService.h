#pragma once

#include "app/Prelude.h"

namespace skarn {

// The lobby's achievement and leaderboard buttons.
class UIGameService {
 public:
  void Initialize();
  void SetDismissNetworkRequest();
};

}  // namespace skarn
