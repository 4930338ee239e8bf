/*
 * Moves the battle from one stage to another and keeps the values that depend on the stage number.
 * `StageChange` records the win, stores the new number and then gives the stage changer's curtain
 * two callbacks: one rebuilds the field and saves, the other starts the new stage.
 * `IsStageChanging` is up from the accepted request until the end of the second callback, and
 * requests made in between are dropped.
 */
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "battle/SubScene_Battle.h"
#include "battle/host/HostState.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/hud/UIStageSelector.h"
#include "battle/map/MapElements.h"
#include "battle/stage/StageChanger.h"
#include "data/GameData.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {
constexpr float kFieldBeyondLastWreck = 20.5f;
}

int GameHost::StagePeriodIndex() { return HostState::Current().StagePeriodIndex; }
bool GameHost::IsStageChanging() { return HostState::Current().IsStageChanging; }
int GameHost::CurStageWreckNum() { return BattleWreckGenerator().WreckCount(); }

// The zone index is one less than the wreck count: with 5 wrecks, zone 4 is used, and if its area
// stands at x = 100 the width is 120.5. Outside a boss stage the count must be at least 1 for that
// index to exist.
float GameHost::RequestCurStageMaxMapWidth() {
  const WreckSpawnZones& zones = App::Instance().MapElements->WreckSpawnZones();
  const Ref<Node> last =
      UserProperty::IsBossStage() ? zones.BossArea : zones.BattleZones.at(CurStageWreckNum() - 1).WreckArea;
  return last->Position().x + kFieldBeyondLastWreck;
}

void GameHost::StageChange(eStageChangeType stageChangeType) {
  // A type that leads to no stage is refused before anything is changed, which lets
  // `updateStageNumber` take the optional's value without testing it.
  if (IsStageChanging() || !StageChangeInfo::GetChangeStageNumber(stageChangeType)) return;
  HostState::Current().IsStageChanging = true;
  // Must run before the stage number is replaced, since it asks about the stage that is being
  // left.
  updateBossClearInfo(stageChangeType);
  updateStageNumber(stageChangeType);
  stageChangeProcess();
}

void GameHost::updateBossClearInfo(eStageChangeType stageChangeType) {
  // The last boss's first death leads through the ending instead of a clear.
  const bool isWon = stageChangeType == eStageChangeType::Clear || stageChangeType == eStageChangeType::Ending;
  if (!isWon || UserProperty::CurStageType() != eStageType::MainBossStage) return;
  if (BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo()) record->IsClear = true;
}

void GameHost::updateStageNumber(eStageChangeType stageChangeType) {
  // Fetched before either stage value is written, so the target is worked out from the stage being
  // left.
  const std::int64_t target = StageChangeInfo::GetChangeStageNumber(stageChangeType).value().TargetStageNumber;
  // Leaving a stage in any way counts as having reached it.
  if (UserProperty::MaxClearStage.Value() < UserProperty::CurrentStage.Value()) {
    // Leaving stage 12 with a record of 11 raises the record to 12 and tells the listeners, while
    // `CurrentStage` is still 12. Leaving stage 8 afterwards keeps the record at 12 and says
    // nothing.
    UserProperty::MaxClearStage.SetValue(UserProperty::CurrentStage.Value());
    HostState::Current().onUpdateMaxClearStageMIC.Say();
  }
  UserProperty::CurrentStage.SetValue(target);
}

void GameHost::stageChangeProcess() {
  GameDB().UpdateSupplyBoxSpeedUpRemainStageCount();
  // The order matters: the period index is renewed before the message goes out, so listeners build
  // for the new stage, and saving comes after them, so it includes whatever they changed.
  const auto rebuild = [] {
    Battle().updateStageNumberUI();
    updateStagePeriodIndex();
    Battle().m_kStageSelector->CheckMovableStage();
    HostState::Current().onStageClearMIC.Say();
    UserProperty::SaveData(true);
  };
  // The flag falls last, so code run while the new stage starts still sees a change under way and
  // cannot begin another.
  const auto release = [] {
    BattleTimeAttackHandler().ListenToStageChangeEvent(eStageChangeType::BattleStart);
    BattleBeastGenerator().StartNewStage();
    HostState::Current().IsStageChanging = false;
  };
  StageChanger().OnStageChangingCurtain(rebuild, release);
}

// Gives 1 to `STAGE_PERIOD`, never 0, for positive stages. With a period of 10, stage 21 would
// give 1 and stage 20 would give 10.
void GameHost::updateStagePeriodIndex() {
  const int index = static_cast<int>(UserProperty::CurrentStage.Value() % STAGE_PERIOD);
  HostState::Current().StagePeriodIndex = index == 0 ? STAGE_PERIOD : index;
}

void GameHost::SpeedUpBeastBySupplyBox() {
  GameData& db = GameDB();
  // Set before `SetGameSpeedBuff`, so that call already finds the boost switched on.
  db.IsActiveSupplyBoxSpeedUp = true;
  db.SetGameSpeedBuff();
  db.RemainActiveSupplyBoxSpeedUpConut = GameData::GetSupplyBoxSpeedUpStageCount();
  // The icon receives the same number that was just stored, so the gauge and the stored count
  // start out equal.
  Battle().BuffIconHandler->ActiveBuffIcon(eBuffIconType::SupplyBoxSpeedUp,
                                           static_cast<float>(db.RemainActiveSupplyBoxSpeedUpConut));
}

}  // namespace skarn
