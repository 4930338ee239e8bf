#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class Boss;
class Wreck;

// Makes the boss of a boss stage and appends it to the stage's wrecks.
class BattleBossGenerator {
 public:
  void Initialize(std::vector<Ref<Wreck>>& wrecks);
  void Prepare();
  void ListenToStageChangeEvent() { Prepare(); }
  void PrepareBossPower();

 private:
  void createBoss();

  Ref<Boss> curStageBoss;
  Ref<Node> parentTrans;
  std::vector<Ref<Wreck>>* wreckContainer = nullptr;  // the wreck generator's
};

}  // namespace skarn
