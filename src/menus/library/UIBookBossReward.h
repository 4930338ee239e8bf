#pragma once

#include "menus/quests/UIRewardItem.h"

namespace skarn {

// The candy for beating a main boss.
class UIBookBossReward : public UIOneTimeReward {
 public:
  void Initialize(int id);
  void ReloadInfo(int id, bool known);

 private:
  static void collect(int id);
};

class UIBookBossRewardParent : public UIRewardFollower {};

}  // namespace skarn
