#include "actors/bosses/BossClearFXHandler.h"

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

REGISTER_COMPONENT(BossClearFXHandler);

namespace {

constexpr float kMusicFade = 1;

const Beast* FrontBeast() { return GameHost::BattleBeastGenerator().Finder().FindMostRightSideBeast(); }

}  // namespace

void BossClearFXHandler::Declare(Fields& fields) { FIELDS(SkyFireWork, LandFireWorks); }

void BossClearFXHandler::StartClearFireWork(Action stageChange) {
  App::Instance().Sound->Bgm.Pause(kMusicFade);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Boss_Clear");
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Firework_sky");
  OnBossClearFXFinishBroadcater().SubscribeOnce(std::move(stageChange));
  isStartFireWorkFX = true;
  if (SkyFireWork) SkyFireWork->SetActive(true);
}

void BossClearFXHandler::OnFrame() {
  if (!isStartFireWorkFX) return;
  const Beast* front = FrontBeast();
  bool isAllLit = true;
  for (std::size_t i = 0; i < LandFireWorks.size(); ++i) {
    Node& firework = *LandFireWorks[i];
    if (firework.ActiveSelf()) continue;
    if (front && firework.Position().x <= front->Position().x) {
      firework.SetActive(true);
      GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Firework_land_0" + std::to_string(i + 1));
    } else {
      isAllLit = false;
    }
  }
  if (!isAllLit) return;
  isStartFireWorkFX = false;
  onBossClearFXFinishMic.Say();
}

void BossClearFXHandler::OnDisable() {
  // A jump or a lost stage has cut the show short, so its finish will not bring the music back.
  if (std::exchange(isStartFireWorkFX, false) && App::Exists() && App::Instance().Sound) {
    App::Instance().Sound->Bgm.Resume(kMusicFade);
  }
  if (SkyFireWork) SkyFireWork->SetActive(false);
  for (Node* firework : LandFireWorks) {
    if (firework) firework->SetActive(false);
  }
}

}  // namespace skarn
