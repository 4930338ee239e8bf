/*
 * Times a run through one tier and decides when it starts, resumes, is cancelled or finishes. The
 * proxy finds the tier of the current stage, stores it in the stopwatch's Data and adjusts a start
 * check if a run already exists; TimeAttack then acts on the check and reports the outcome. They
 * share the elapsed time in UserProperty, where RECORD_EMPTY stands for no run.
 */
#include "battle/timeattack/TimeAttack.h"

#include <algorithm>

#include "data/UserProperty.h"

namespace skarn {

using enum eTimeAttackExecuteType;
using enum eTimeAttackEventType;

void TimeAttack::Initialize() {
  AppTimer::CreateStopWatch(*this);
  state = eTimeAttackExecutorState::Ready;
}

TimeAttackEventData TimeAttack::CheckTimeAttack(eTimeAttackExecuteType check, const StageChangeData& target) {
  // The event stays None unless a branch below applies. CheckContinuous matches none of them, so a
  // run in progress goes on untouched.
  TimeAttackEventData result{Data.Type, None, Data.Start, Data.Finish};
  const bool isRunning = Watch->state == eAppTimerState::Start;
  if (check == CheckStart && target.TargetStageNumber == Data.Start) {
    // Only the exact first stage starts a run; entering a tier further on does not.
    TimeAttackStart();
    result.EventType = Start_EnterStartStage;
  } else if (check == CheckResume) {
    TimeAttackResume();
    result.EventType = Start_EnterStartStage;
  } else if (check == CheckCancel && isRunning && target.TargetStageNumber <= Data.Start) {
    // In a tier of 201 to 400, falling back to 201 or lower ends the run, while falling back to
    // 202 lets it go on.
    TimeAttackCancel();
    result.EventType = Cancel_StageBreakaway;
  } else if (check == CheckCancel_StageWarp && isRunning) {
    TimeAttackCancel();
    result.EventType = Cancel_StageJump;
  } else if (check == CheckFinish && isRunning && UserProperty::CurrentStage.Value() == Data.Finish) {
    // The clear is reported while the cleared stage is still current, hence the test of
    // CurrentStage and not of the target.
    result.RecordMiniute = TimeAttackFinish();
    result.EventType = Finish_Complete;
  }
  return result;
}

void TimeAttack::TimeAttackStart() {
  state = eTimeAttackExecutorState::Recording;
  Watch->Reset();
  Watch->Start();
}

void TimeAttack::TimeAttackResume() {
  state = eTimeAttackExecutorState::Recording;
  Watch->Resume(UserProperty::TimeAttackElapsedTime);
}

void TimeAttack::TimeAttackCancel() {
  // Without this, the proxy would turn the next start check into a resume of the ended run.
  UserProperty::TimeAttackElapsedTime = RECORD_EMPTY;
  state = eTimeAttackExecutorState::Ready;
  Watch->Reset();
}

float TimeAttack::TimeAttackFinish() {
  // Read before the cancel, which resets the watch.
  const float seconds = Watch->elapsedTime;
  TimeAttackCancel();
  return seconds;
}

void TimeAttack::OnTimer(float fCurrent, float fElapsed) {
  if (TimeAttackUpdater.Empty()) return;
  // Saved on each tick, so that TimeAttackResume can pick up from the last one.
  UserProperty::TimeAttackElapsedTime = fElapsed;
  TimeAttackUpdater(fCurrent, fElapsed);
}

std::optional<TimeAttackEventData> TimeAttackProxy::CheckTimeAttack(eTimeAttackExecuteType check,
                                                                    const StageChangeData& target) {
  const std::int64_t stage = UserProperty::CurrentStage.Value();
  const auto tier = std::find_if(m_listData.begin(), m_listData.end(),
                                 [stage](const auto& data) { return data.Start <= stage && stage <= data.Finish; });
  if (tier == m_listData.end()) return std::nullopt;
  // Set before the check, which compares stages with Data.Start and Data.Finish.
  m_iCurrentTimeAttack.Data = *tier;
  // This test has to come first: a run in progress has a saved time too, and would otherwise be
  // resumed again at each new stage. A saved time without a recording is a run from before a
  // restart.
  if (check == CheckStart && m_iCurrentTimeAttack.IsRecording()) {
    check = CheckContinuous;
  } else if (check == CheckStart && UserProperty::TimeAttackElapsedTime != TimeAttack::RECORD_EMPTY) {
    check = CheckResume;
  }
  return m_iCurrentTimeAttack.CheckTimeAttack(check, target);
}

}  // namespace skarn
