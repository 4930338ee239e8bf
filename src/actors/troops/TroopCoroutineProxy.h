#pragma once

#include "engine/scene/Component.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

class BattleTroopGenerator;

// Runs the chains of bursts that a falling building sets off. It sits on an active node of the battle scene.
class TroopCoroutineProxy : public Component {
 public:
  void Initialize();
  void BurstTroopInRangeByDelayTime(RangeXInfo rangeInfo);
  void ListenToStageChangeEvent() { StopAllRoutines(); }

 private:
  Routine burstChain(RangeXInfo rangeInfo);

  BattleTroopGenerator* troopGenerator = nullptr;
};

}  // namespace skarn
