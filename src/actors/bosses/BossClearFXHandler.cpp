/*
 * Runs the celebration after a boss falls. The start pauses the music, lights the sky firework and
 * stores the stage change; after that, frame by frame, the land fireworks that the foremost beast
 * has reached are lit. Once none is left dark, the finish broadcast runs the stored change.
 * `isStartFireWorkFX` marks a show under way, so a second start is ignored and a disable knows
 * whether it cut one short.
 */
#include "actors/bosses/BossClearFXHandler.h"

#include "actors/beasts/Beast.h"
#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BossClearFXHandler);

void BossClearFXHandler::StartClearFireWork(Action stageChange) {
  constexpr float kMusicFadeOut = 1;
  if (isStartFireWorkFX) return;
  sound = App::Instance().Sound;
  sound->Bgm.Pause(kMusicFadeOut);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Boss_Clear");
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Firework_sky");
  pendingChange.Add(OnBossClearFXFinishBroadcater().SubscribeOnce(std::move(stageChange)));
  isStartFireWorkFX = true;
  SkyFireWork->SetActive(true);
}

void BossClearFXHandler::OnFrame() {
  if (!isStartFireWorkFX) return;
  const Beast* leader = GameHost::BattleBeastGenerator().Finder().FindMostRightSideBeast();
  bool isAllLit = true;
  // A firework already active is skipped, so its sound plays once. With no land fireworks the show
  // ends on its first frame.
  for (std::size_t i = 0; i < LandFireWorks.size(); ++i) {
    Node& firework = *LandFireWorks[i];
    if (!firework.ActiveSelf() && leader && firework.Position().x <= leader->Position().x) {
      firework.SetActive(true);
      GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Firework_land_0" + std::to_string(i + 1));
    }
    isAllLit = isAllLit && firework.ActiveSelf();
  }
  if (!isAllLit) return;
  // Lowered before the broadcast, so that if the stage change disables this map, `OnDisable` does
  // not resume the music a second time.
  isStartFireWorkFX = false;
  onBossClearFXFinishMic.Say();
}

void BossClearFXHandler::OnDisable() {
  constexpr float kMusicFadeIn = 1.5f;
  if (std::exchange(isStartFireWorkFX, false) && sound) sound->Bgm.Resume(kMusicFadeIn);
  pendingChange.Clear();
  if (SkyFireWork) SkyFireWork->SetActive(false);
  for (const Ref<Node>& firework : LandFireWorks) {
    if (firework) firework->SetActive(false);
  }
}

void BossClearFXHandler::Declare(Fields& fields) { FIELDS(SkyFireWork, LandFireWorks); }

std::vector<std::string> BossClearFXHandler::Gaps() const {
  // The sound name is a fixed "0" and the index plus one: index 8 gives "_09", but index 9 would
  // give "_010".
  constexpr std::size_t kLandSounds = 9;
  if (SkyFireWork && LandFireWorks.size() <= kLandSounds) return {};
  return {"a boss map has a sky firework and at most nine land fireworks"};
}

}  // namespace skarn
