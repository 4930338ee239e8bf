#pragma once

#include "app/Prelude.h"

namespace skarn {

// The list of quests.
class UIQuest {
 public:
  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
