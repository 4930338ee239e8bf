/*
 * Swaps the stage's map node when a stage is prepared. Prepare compares the stage's theme and map
 * type with those of the last map built, and either keeps the node or destroys it and clones
 * another prefab. The methods that move the map, read its height, list its layers or start the
 * clear effect use that node, so Prepare has to run before them.
 */
#include "battle/map/BattleMapGenerator.h"

#include "actors/bosses/BossClearFXHandler.h"
#include "actors/bosses/BossWarningFXHandler.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/MapMultiScroll.h"
#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {

bool IsUnbeatenMainBossStage() {
  // The record can be null, which counts as no unbeaten boss.
  const BossClear* record = UserProperty::GetCurStageBeforeBossClearInfo();
  return UserProperty::CurStageType() == eStageType::MainBossStage && record && !record->IsClear;
}

}  // namespace

eMapTheme MapData::GetCurrentStageMapTheme(std::int64_t curStage) {
  // An enumerator's value is the last stage of its theme, and the first that is high enough wins,
  // so the list has to rise. If two values were 100 and 200, stage 150 would take the second. A
  // stage past them all gets Earth.
  for (const eMapTheme theme : {eMapTheme::Earth, eMapTheme::Universe, eMapTheme::Space, eMapTheme::Evil}) {
    if (curStage <= static_cast<int>(theme)) return theme;
  }
  return eMapTheme::Earth;
}

void BattleMapGenerator::Initialize() {
  prevStageMapType = eMapType::City;
  prevThemeID = IDFinder::ThemeID();
}

void BattleMapGenerator::Prepare() {
  const MapDB& map = GameHost::GameDB().MapDic[IDFinder::FindCurrentStageMapID()];
  const bool isSameScenery = IDFinder::ThemeID() == prevThemeID && map.Type == prevStageMapType;
  // A boss stage rebuilds even in the same scenery, so one boss's map is not reused for the next.
  if (currentStageMapObj && isSameScenery && !UserProperty::IsBossStage()) return;

  if (currentStageMapObj) currentStageMapObj->Destroy();
  currentStageMapObj = &map.Prefab->Clone(GameHost::Battle().MapParent);
  currentStageMapObj->SetLocalScale(1);
  SetCurrentStageMapPos({GameHost::GameScreen().BattleOffsetLeftBottom(), 0});
  prevStageMapType = map.Type;
  prevThemeID = IDFinder::ThemeID();

  if (IsUnbeatenMainBossStage()) {
    auto& warning = currentStageMapObj->Add<BossWarningFXHandler>();
    warning.Initialize();
    warning.DetectWarningFXPlay();
  }
}

float BattleMapGenerator::MapLocalPosY() const { return currentStageMapObj->LocalPosition().y; }

std::vector<MapMultiScroll*> BattleMapGenerator::MapMultiScrolls() const {
  return currentStageMapObj->GetAllInChildren<MapMultiScroll>(Search::All);
}

void BattleMapGenerator::SetCurrentStageMapPos(Vec3 position) { currentStageMapObj->SetPosition(position); }

void BattleMapGenerator::StartBossClearFX(Action stageChange) {
  if (auto* fireworks = currentStageMapObj->GetInChildren<BossClearFXHandler>()) {
    fireworks->StartClearFireWork(std::move(stageChange));
  } else {
    // With no fireworks to call it later, the stage change has to run now or it would be lost.
    stageChange();
  }
}

eMapTheme BattleMapGenerator::GetCurrentStageMapTheme() const {
  return MapData::GetCurrentStageMapTheme(UserProperty::CurrentStage.Value());
}

}  // namespace skarn
