#pragma once

#include "menus/quests/UIRewardItem.h"

namespace skarn {

// The candy for knowing both a kind and its mutant. Ids are the normal kind's.
class UIBookBeastReward : public UIOneTimeReward {
 public:
  Ref<Node> SetParent;     // holds it, and is as large as a row
  Ref<Node> CandidMaster;  // the column of all rewards, which lies over the rows

  void Initialize(int id);
  void ChangeMaster();
  void ReloadInfo(int id);

  void Declare(Fields& fields) override;

 private:
  static void collect(int id);
};

class UIBookBeastRewardParent : public UIRewardFollower {};

}  // namespace skarn
