#pragma once

#include "app/Prelude.h"
#include "engine/core/Action.h"

namespace skarn {

// The shop's page of rewards for videos.
class UIShopADPart {
 public:
  void Initialize();
  void ShowADFailPopup(int titleID, int contentID, Action onClose);
};

}  // namespace skarn
