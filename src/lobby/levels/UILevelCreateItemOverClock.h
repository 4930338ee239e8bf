#pragma once

#include "lobby/levels/UILevelCreateItem.h"

namespace skarn {

// The row that buys a minute in which the creator summons and merges by itself, fast and without meat.
// It has no level. Buying it during a run starts the minute over.
class UILevelCreateItemOverClock : public UILevelCreateItem {
 public:
  void InitializeStrings() override;
  void InitializeButton() override;
  void ReloadInfo() override;

 private:
  void Purchase();

  RoutineHandle run;
};

}  // namespace skarn
