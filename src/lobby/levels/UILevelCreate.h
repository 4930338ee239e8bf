#pragma once

#include "data/Kinds.h"

namespace skarn {

// The page on which candy raises the creator's functions.
class UILevelCreate {
 public:
  void Initialize();
  void ReloadInfo();
  void ReloadItem(eLobbyStatus type);  // that one row
  void RequestSayLevelUp(eLobbyStatus type);
};

}  // namespace skarn
