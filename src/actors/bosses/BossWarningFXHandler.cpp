/*
 * Watches the foremost beast and plays the screen warning when it passes a point 75 units to the
 * left of the boss area. `Initialize` must set that point before the watch starts.
 */
#include "actors/bosses/BossWarningFXHandler.h"

#include "actors/beasts/Beast.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBossScreenWarning.h"
#include "battle/map/MapElements.h"
#include "battle/roster/BattleBeastGenerator.h"

namespace skarn {

void BossWarningFXHandler::Initialize() {
  constexpr float kWarningDistance = 75;
  warningDetectPosX = App::Instance().MapElements->WreckSpawnZones().BossArea->Position().x - kWarningDistance;
}

void BossWarningFXHandler::DetectWarningFXPlay() {
  // The flag stays set after the warning has played, so further calls do nothing until `AllStop`
  // clears it.
  if (!std::exchange(isStartWarningFX, true)) StartRoutine(watch());
}

void BossWarningFXHandler::AllStop() {
  StopAllRoutines();
  isStartWarningFX = false;
}

Routine BossWarningFXHandler::watch() {
  const Beast* leader = nullptr;
  do {
    // The map is made while the beasts still stand at the end of the last one.
    co_await NextFrame();
    // Asked again every frame, as the leader can change or there may be none.
    leader = GameHost::BattleBeastGenerator().Finder().FindMostRightSideBeast();
  } while (!leader || leader->Position().x <= warningDetectPosX);
  GameHost::Battle().BossScreenWarning->Play();
}

}  // namespace skarn
