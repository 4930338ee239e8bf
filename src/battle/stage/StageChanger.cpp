/*
 * Decides from each report whether the stage changes, announces the change, waits and then asks
 * GameHost for it. CheckStageChange starts one decide routine per report: wreck deaths and escapes
 * are weighed against the field, the others are looked up in a table, and the paths meet in
 * changeAfter. The curtain runs apart from this, with one callback when it has closed and one when
 * it has opened. Initialize must come first, as decide works through the pointers it sets.
 */
#include "battle/stage/StageChanger.h"

#include "actors/wrecks/BattleWreckGenerator.h"
#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/BattleMapGenerator.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/stage/CurtainFX.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(StageChanger);

namespace {

// Real seconds.
constexpr float kUsualDelay = 1.2f, kLongDelay = 1.7f, kDelayAfterFireworks = 0.5f, kMusicFadeIn = 1.5f;

// The reports that need no look at the field.
constexpr struct {
  eBattleStageState Report;
  eStageChangeType Change;
  float Delay;
} kOutcomes[] = {
    {eBattleStageState::LastBossDeath, eStageChangeType::Clear, kLongDelay},
    {eBattleStageState::JumpForward, eStageChangeType::JumpForward, 0},
    {eBattleStageState::JumpBackward, eStageChangeType::JumpBackward, 0},
    {eBattleStageState::Ending, eStageChangeType::Ending, 0},
    {eBattleStageState::Cheat10Stage, eStageChangeType::CheatAdd10Stage, 0},
    {eBattleStageState::Cheat100Stage, eStageChangeType::CheatAdd100Stage, 0},
    {eBattleStageState::CheatClearFail, eStageChangeType::ClearFail, 0},
    {eBattleStageState::ForceClear, eStageChangeType::Clear, 0},
    {eBattleStageState::FirstTimeAllStageClear, eStageChangeType::FirstTimeAllStageClear, 0},
};

}  // namespace

void StageChanger::Initialize() {
  wreckGenerator = &GameHost::BattleWreckGenerator();
  mapGenerator = &GameHost::BattleMapGenerator();
  beastFinder = &GameHost::BattleBeastGenerator().Finder();
}

void StageChanger::CheckStageChange(eBattleStageState battleStageState, float checkDelayTime) {
  StartRoutine(decide(battleStageState, checkDelayTime));
}

Routine StageChanger::decide(eBattleStageState report, float checkDelayTime) {
  // Both are read before the wait, since the current stage may have moved on by the time it ends.
  const eStageType stageType = UserProperty::CurStageType();
  const bool isLastStage = UserProperty::CurrentStage.Value() == LAST_STAGE_NUMBER;
  if (checkDelayTime > 0) co_await WaitReal(checkDelayTime);

  if (report == eBattleStageState::WreckDeath) {
    // One that lands behind the closing curtain belongs to the stage being left, whose number has already moved on.
    if (GameHost::IsStageChanging() || !wreckGenerator->IsAllDeath()) co_return;
    const BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo();
    // Only a main boss with a record that is not yet clear gets the fireworks. With no record at
    // all the stage ends like a usual one, after 1.2 s, or 1.7 s if it is the last.
    if (stageType == eStageType::MainBossStage && record && !record->IsClear) {
      celebrateBossClear();
    } else {
      const bool lingers = stageType == eStageType::SubBossStage || isLastStage;
      StartRoutine(changeAfter(eStageChangeType::Clear, lingers ? kLongDelay : kUsualDelay));
    }
  } else if (report == eBattleStageState::BeastEscape) {
    if (!beastFinder->FindAliveBeast()) StartRoutine(changeAfter(eStageChangeType::ClearFail, kUsualDelay));
  }
  // WreckDeath and BeastEscape have no row here, so the loop passes over the reports already dealt
  // with above.
  for (const auto& outcome : kOutcomes) {
    if (outcome.Report == report) StartRoutine(changeAfter(outcome.Change, outcome.Delay));
  }
}

void StageChanger::celebrateBossClear() {
  // The change is started from the callback, so its 0.5 s count from there and not from the death
  // of the boss.
  mapGenerator->StartBossClearFX(WhileAlive(this, [this] {
    App::Instance().Sound->Bgm.Resume(kMusicFadeIn);
    StartRoutine(changeAfter(eStageChangeType::Clear, kDelayAfterFireworks));
  }));
}

Routine StageChanger::changeAfter(eStageChangeType type, float delay) {
  onWholeWreckDeathMIC.Say(type);
  if (type == eStageChangeType::FirstTimeAllStageClear) co_return;
  if (delay > 0) co_await WaitReal(delay);
  GameHost::StageChange(type);
}

// A free routine: if the ending hid the battle in mid-change, one of this component's would leave it changing for good.
void StageChanger::OnStageChangingCurtain(Action finishCurtainClose, Action finishCurtainOpen) {
  // The handle is kept because a free routine is not tied to this component: OnDestroy has to stop
  // it by hand.
  curtainRoutine = StartFreeRoutine(runCurtain(std::move(finishCurtainClose), std::move(finishCurtainOpen)));
}

// The actions are taken by value, since the routine runs on after its caller has returned and
// references to them would dangle.
Routine StageChanger::runCurtain(Action finishCurtainClose, Action finishCurtainOpen) {
  const Ref<CurtainFX> curtain = GameHost::Battle().CurtainFx;
  // Each step waits for the one before, so the first callback runs behind a fully closed curtain
  // and the second after the curtain is gone.
  co_await curtain->StageClosing();
  finishCurtainClose();
  co_await curtain->StageOpening();
  finishCurtainOpen();
}

}  // namespace skarn
