/*
 * Takes the title screen from loading to the start tap as a chain: the loaded scene is bound and
 * reset, the game service is initialized a frame later, and the intro plays until the tap unloads
 * the scene and makes the world page. The steps are tied to this page, so ending it stops
 * whichever is still running.
 */
#include "app/pages/TitlePage.h"

#include "app/App.h"
#include "app/pages/WorldPage.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "platform/gameservice/GameService.h"

namespace skarn {

TitlePage::TitlePage(App& owner) : Page(owner) {
  startTied(Then(mainAsset.GetLoadObservable(), [this] { bindMainGUI(); }));
}

void TitlePage::bindMainGUI() {
  bind = mainAsset.Bind;
  bind->UICanvas->SetCamera(app.LobbyCamera);
  app.UI->SetUIRatio();
  bind->StartButton->Owner().SetActive(false);
  bind->CopyRight->SetActive(false);
  bind->InitGO->SetActive(true);
  bind->BlackMask->Color = {0.05f, 0.05f, 0.05f, 1};
  bind->BlackMask->Owner().SetActive(true);
  app.UI->ClearBlackOutScreen();
  // Heard once, as a second tap must not start the unloading again.
  bind->StartButton->OnClick.AddOnce(WhileAlive(this, [this] { onStartTap(); }));
  startTied(gameInfoInit());
}

Routine TitlePage::gameInfoInit() {
  co_await NextFrame();
  app.GameService->Initialize();
  LetsGameBegin();
}

void TitlePage::LetsGameBegin() {
  app.CurrentScene = eScene::Title;
  app.RequestWaitBackkey = 0;
  // Started by hand and not through startTied, because the tap needs the handle to stop the intro
  // early.
  intro = StartFreeRoutine(StartIntroAnimation());
  OnDisposed().SubscribeOnce([running = intro] { running.Stop(); });
}

Routine TitlePage::StartIntroAnimation() {
  while (!UserProperty::IsLoadProcessFinished) co_await NextFrame();
  co_await WaitReal(0.25);
  bind->InitGO->SetActive(false);

  co_await WaitReal(0.1);
  bind->BlackMask->Owner().SetActive(false);
  bind->IntroAni->SetBool("StartIntro", true);
  app.Sound->Bgm.Change("Title");

  co_await WaitReal(0.25);
  // Outside the tutorial the button appears 0.6 s after the user data is ready; in the tutorial it
  // appears only after the whole 4.5 s.
  if (!UserProperty::IsOnTutorial()) bind->StartButton->Owner().SetActive(true);
  co_await WaitReal(2.4);
  bind->CopyRight->SetActive(true);
  co_await WaitReal(1.5);
  bind->StartButton->Owner().SetActive(true);
}

void TitlePage::onStartTap() {
  intro.Stop();  // the scene goes before this page does
  SoundSystem& sound = *app.Sound;
  sound.Fx.Mute = false;
  sound.Fx.Play(eSFXType::UI, "Title_Start");
  sound.Fx.Mute = true;
  sound.Bgm.Pause(0);
  // The assignment in the callback replaces this page, so the callback captures the app and not
  // the page.
  startTied(Then(mainAsset.GetUnloadObservable(),
                 [&owner = app] { owner.CurrentPage = std::make_unique<WorldPage>(owner); }));
}

}  // namespace skarn
