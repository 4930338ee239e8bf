#pragma once

#include <vector>

#include "actors/bosses/Boss.h"

namespace skarn {

// Makes the boss of a boss stage. It joins the stage's wrecks, and is destroyed with them.
class BattleBossGenerator {
 public:
  void Initialize(std::vector<Ref<Wreck>>& wrecks);
  void Prepare();  // after the stage's wrecks are made
  void ListenToStageChangeEvent() { Prepare(); }
  void PrepareBossPower();

  Boss* CurStageBoss() const { return curStageBoss; }

 private:
  Ref<Boss> curStageBoss;
  Ref<Node> parentTrans;
  std::vector<Ref<Wreck>>* wreckContainer = nullptr;
};

}  // namespace skarn
