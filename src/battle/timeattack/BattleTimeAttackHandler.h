#pragma once

#include "battle/timeattack/TimeAttack.h"

namespace skarn {

class UITimeAttack;

// Starts, cancels and finishes the time attack as the stages change, and shows what happened.
class BattleTimeAttackHandler {
 public:
  void Initialize();
  void Prepare() { ListenToStageChangeEvent(eStageChangeType::BattleStart); }
  // `BattleStart` comes on the new stage; every other change while the old one is still current.
  void ListenToStageChangeEvent(eStageChangeType stageChangeType);
  void ProcessEventData(const TimeAttackEventData& event);

 private:
  TimeAttack timeAttackExecutors;
  TimeAttackProxy m_iCurrentTimeAttack{timeAttackExecutors};
  Ref<UITimeAttack> uiTimeAttack;
};

}  // namespace skarn
