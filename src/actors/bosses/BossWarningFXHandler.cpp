#include "actors/bosses/BossWarningFXHandler.h"

#include "actors/beasts/Beast.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBossScreenWarning.h"
#include "battle/map/MapElements.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/scene/Fields.h"

namespace skarn {



namespace {

constexpr float kWarningDistance = 75;

const Beast* FrontBeast() { return GameHost::BattleBeastGenerator().Finder().FindMostRightSideBeast(); }

}  // namespace

void BossWarningFXHandler::Initialize() {
  warningDetectPos = App::Instance().MapElements->WreckSpawnZones().BossArea->Position();
  warningDetectPos.x -= kWarningDistance;
}

void BossWarningFXHandler::OnFrame() {
  if (!isStartWarningFX || isPlayWarningFX) return;
  const Beast* front = FrontBeast();
  if (!front || front->Position().x <= warningDetectPos.x) return;
  isPlayWarningFX = true;
  GameHost::Battle().BossScreenWarning->Play();
}

}  // namespace skarn
