#pragma once

#include <optional>

#include "app/time/AppTimer.h"
#include "battle/stage/StageChangeInfo.h"
#include "battle/timeattack/TimeAttackData.h"

namespace skarn {

enum class eTimeAttackExecutorState { None, Ready, Recording };

// The stopwatch of a run through one tier. It counts game time into the player's state, so a run survives a restart.
class TimeAttack : public ITimer {
 public:
  static constexpr float RECORD_EMPTY = -1;

  void Initialize();
  TimeAttackEventData CheckTimeAttack(eTimeAttackExecuteType check, const StageChangeData& target);
  void OnTimer(float fCurrent, float fElapsed) override;

  bool IsRecording() const { return state == eTimeAttackExecutorState::Recording; }

  EntityTimeAttackData Data;  // the tier in play

 private:
  void TimeAttackStart();
  void TimeAttackResume();
  float TimeAttackFinish();  // gives the seconds
  void TimeAttackCancel();

  eTimeAttackExecutorState state = eTimeAttackExecutorState::None;
};

// Points the stopwatch at the current stage's tier, and tells a new run from one that goes on.
class TimeAttackProxy {
 public:
  explicit TimeAttackProxy(TimeAttack& stopwatch) : m_iCurrentTimeAttack(stopwatch) {}

  // Nothing on a stage of no tier.
  std::optional<TimeAttackEventData> CheckTimeAttack(eTimeAttackExecuteType check, const StageChangeData& target);

 private:
  TimeAttack& m_iCurrentTimeAttack;
  std::vector<EntityTimeAttackData> m_listData = TimeAttackData::Tiers();
};

}  // namespace skarn
