// The way into the ending and out of it. The application runs these, as they must live on while the world is hidden.

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/stage/CurtainFX.h"
#include "battle/stage/StageChanger.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/ending/Ending.h"
#include "menus/ending/UIEndingBonus.h"

namespace skarn {
namespace {

// At 0.2 per second a curtain takes about five seconds. These are real seconds, because the
// closing curtain fades while game time still runs at a hundredth of its speed.
constexpr float kCurtainRate = 0.2f, kEndingTimeScale = 0.01f;

// What holds the lobby's beasts while the ending runs.
constexpr char kEndingHold = 0;

Routine FadeCurtain(Ref<Image> curtain, float from, float to) {
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    share += Time::RealDelta() * kCurtainRate;
    curtain->Color.a = Lerp(from, to, share);
  }
}

// Locks the input, covers the world in white, and only then pauses it and builds the ending behind
// the curtain. What is raised or held here is given back in FinishProcess.
Routine StartProcess(Ref<App> app) {
  SubScene_Lobby& lobby = LobbyScene();
  // With every widget off, a window that the back key opened could not be answered.
  ++app->RequestWaitBackkey;
  app->UI->HoldPopups(true);
  app->Sound->Bgm.Pause(1);
  lobby.EndingCurtainWhite->Color = Rgba::White().WithAlpha(0);
  lobby.EndingCurtainWhite->Owner().SetActive(true);
  // The address is the key of this hold, so the release has to pass the same one.
  Ruler().HoldBeastTouch(&kEndingHold);
  // The list remembers what to switch on again. The ending is cloned later, so its own input, such
  // as the button in the fourth cut, is not caught by this.
  app->AllRaycasters.clear();
  for (Raycaster* raycaster : World::FindAll<Raycaster>()) {
    raycaster->SetEnabled(false);
    app->AllRaycasters.emplace_back(raycaster);
  }

  co_await FadeCurtain(lobby.EndingCurtainWhite, 0, 1);
  app->Sound->Bgm.Pause(0.1f);
  app->RequestEndingPause();
  co_await NextFrame();
  app->Ending = &app->UIElements->Ending->Clone().Require<Ending>();
  co_await NextFrame();
  app->Ending->Initialize();
  co_await NextFrame();

  app->LobbyCamera->SetEnabled(false);
  app->BattleCamera->SetEnabled(false);
  lobby.EndingCurtainWhite->Owner().SetActive(false);
  lobby.BeastParent->SetActive(false);
  GameHost::Battle().Owner().SetActive(false);
  co_await WaitReal(1);
  app->Ending->PlayNextScene();
}

Routine FinishProcess(Ref<App> app) {
  SubScene_Lobby& lobby = LobbyScene();
  // The last cut ends in black, so an opaque black curtain can take its place before the ending is
  // destroyed.
  lobby.EndingCurtainBlack->Color = Rgba::Black();
  lobby.EndingCurtainBlack->Owner().SetActive(true);
  lobby.BeastParent->SetActive(true);
  co_await NextFrame();
  app->LobbyCamera->SetEnabled(true);
  std::exchange(app->Ending, nullptr)->Owner().Destroy();
  co_await NextFrame();
  app->BattleCamera->SetEnabled(true);

  co_await FadeCurtain(lobby.EndingCurtainBlack, 1, 0);
  lobby.EndingCurtainBlack->Owner().SetActive(false);
  app->RequestResumeGame();
  SubScene_Battle& battle = GameHost::Battle();
  battle.Owner().SetActive(true);
  // The battle node was switched off for the ending, and is active again before anything is asked
  // of it.
  battle.CurtainFx->ForceClosing();
  battle.m_kUIEndingBonus->PlayEndingBonusUI();
  GameHost::StageChanger().CheckStageChange(eBattleStageState::Ending);
  co_await NextFrame();

  Ruler().ReleaseBeastTouch(&kEndingHold);
  for (const Ref<Raycaster>& raycaster : std::exchange(app->AllRaycasters, {})) {
    // A raycaster may have been destroyed since the ending began; its reference is then empty and
    // is skipped.
    if (raycaster) raycaster->SetEnabled(true);
  }
  --app->RequestWaitBackkey;
  app->UI->HoldPopups(false);
  app->Sound->Bgm.Change("BGM", 1);
}

}  // namespace

void App::StartEnding() {
  // A second start would raise the counters again and clone another ending, so it is ignored while
  // one is under way.
  if (!IsEndingUnderWay()) StartRoutine(StartProcess(this));
}

void App::FinishEnding() { StartRoutine(FinishProcess(this)); }

void App::RequestEndingPause() {
  ++requestPauseGame;
  Time::SetScale(kEndingTimeScale);
}

}  // namespace skarn
