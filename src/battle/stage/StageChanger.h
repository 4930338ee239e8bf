#pragma once

#include "app/events/Broadcaster.h"
#include "battle/stage/StageChangeInfo.h"
#include "engine/scene/Component.h"

namespace skarn {

class BattleBeastFinder;
class BattleMapGenerator;
class BattleWreckGenerator;

// Turns reports from the field into stage changes. Its waits run on real time.
class StageChanger : public Component {
 public:
  static constexpr int LAST_STAGE_NUMBER = 2000;

  void Initialize();

  // Reports run side by side, and each decides by itself.
  void CheckStageChange(eBattleStageState battleStageState, float checkDelayTime = 0);
  void OnStageChangingCurtain(Action finishCurtainClose, Action finishCurtainOpen);

  // Said when a change is decided, before its delay and before the stage number moves.
  const Broadcaster<eStageChangeType>& OnWholeWreckDeathBraodcaster() const {
    return onWholeWreckDeathMIC.Broadcaster();
  }

 private:
  Routine decide(eBattleStageState report, float checkDelayTime);
  Routine changeAfter(eStageChangeType type, float delay);
  Routine runCurtain(Action finishCurtainClose, Action finishCurtainOpen);
  void celebrateBossClear();
  void OnDestroy() override { curtainRoutine.Stop(); }

  Broadcaster<eStageChangeType>::MIC onWholeWreckDeathMIC;
  RoutineHandle curtainRoutine;
  BattleWreckGenerator* wreckGenerator = nullptr;
  BattleMapGenerator* mapGenerator = nullptr;
  const BattleBeastFinder* beastFinder = nullptr;
};

}  // namespace skarn
