/*
 * Links the stage changer to the time attack and its display. A stage change is translated into a
 * check, the check runs against the tier of the current stage, and the resulting event is shown; a
 * completed run is also submitted to the game service. Initialize has to come first, since it sets
 * the display that the events use.
 */
#include "battle/timeattack/BattleTimeAttackHandler.h"

#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UITimeAttack.h"
#include "battle/stage/StageChanger.h"
#include "platform/gameservice/GameService.h"

namespace skarn {

namespace {

// An empty result means that the change has no bearing on a run. A failed stage and a jump get
// different checks, because a failure cancels only if it throws the player back far enough, while
// a jump cancels a running attack wherever it leads.
std::optional<eTimeAttackExecuteType> CheckFor(eStageChangeType change) {
  switch (change) {
    case eStageChangeType::BattleStart: return eTimeAttackExecuteType::CheckStart;
    case eStageChangeType::Clear:
    case eStageChangeType::FirstTimeAllStageClear: return eTimeAttackExecuteType::CheckFinish;
    case eStageChangeType::ClearFail: return eTimeAttackExecuteType::CheckCancel;
    case eStageChangeType::JumpForward:
    case eStageChangeType::JumpBackward:
    case eStageChangeType::CheatAdd10Stage:
    case eStageChangeType::CheatAdd100Stage: return eTimeAttackExecuteType::CheckCancel_StageWarp;
    case eStageChangeType::Ending:
    case eStageChangeType::None: break;
  }
  return std::nullopt;
}

}  // namespace

void BattleTimeAttackHandler::Initialize() {
  uiTimeAttack = GameHost::Battle().TimeAttack;
  // Added before the stopwatch is created, because OnTimer drops its ticks while no updater is
  // there.
  timeAttackExecutors.TimeAttackUpdater.Add(
      [this](float, float elapsed) { uiTimeAttack->SetTimeAttackElapsedText(elapsed); });
  timeAttackExecutors.Initialize();
  GameHost::StageChanger().OnWholeWreckDeathBraodcaster().Subscribe(
      [this](eStageChangeType type) { ListenToStageChangeEvent(type); });
}

void BattleTimeAttackHandler::ListenToStageChangeEvent(eStageChangeType stageChangeType) {
  const auto check = CheckFor(stageChangeType);
  const auto target = StageChangeInfo::GetChangeStageNumber(stageChangeType);
  // Changes without a check or without a target stage leave the run as it is.
  if (!check || !target) return;
  if (const auto event = m_iCurrentTimeAttack.CheckTimeAttack(*check, *target)) ProcessEventData(*event);
}

void BattleTimeAttackHandler::ProcessEventData(const TimeAttackEventData& event) {
  switch (event.EventType) {
    case eTimeAttackEventType::Start_EnterStartStage:
      uiTimeAttack->ShowRecordStartUI(event.MinStage, event.MaxStage);
      break;
    case eTimeAttackEventType::Cancel_StageJump:
    case eTimeAttackEventType::Cancel_StageBreakaway: uiTimeAttack->ShowRecordCancelUI(); break;
    case eTimeAttackEventType::Finish_Complete:
      uiTimeAttack->ShowRecordFinishUI(event.MinStage, event.MaxStage, event.RecordMiniute);
      // The service gets the tier as its enum number, 1 for TIER_A, and the same seconds that the
      // display shows.
      App::Instance().GameService->SubmitTimeAttackRecord(static_cast<int>(event.Type), event.RecordMiniute);
      break;
    // The check ran but changed nothing, which is the usual case on a stage in the middle of a
    // tier.
    case eTimeAttackEventType::None: break;
  }
}

}  // namespace skarn
