/*
 * Sells a timed overclock for candy, during which summons and unions run by themselves. Purchase
 * takes the candy, sets UserProperty::OverClockRemainTime and starts RunOverClock on the scene,
 * which counts that time down and fires both steps at their own intervals. Since the two share the
 * remaining time, a purchase during a run refills the clock of the routine already at work.
 */
#include "lobby/levels/UILevelCreateItemOverClock.h"

#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "app/ui/UIService.h"
#include "app/widgets/UITabMenu.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/creator/UIBeastCreator.h"

namespace skarn {

namespace {

constexpr int kStartText = 50300076, kEndText = 50300077;
constexpr int kMergeStepsPerEffect = 4;

void PlayOverClockFX() {
  FXDestroySelf& fx = CloneOf(*App::Instance().FXElements->OverClockFX, &LobbyScene().Owner());
  // At the beasts' depth, so that the other tabs hide it with them.
  fx.Owner().SetPosition(Vec3(Vec2(LobbyScene().Floor->Position()), 0));
  fx.Play();
}

Routine RunOverClock() {
  co_await NextFrame();
  float elapseCreate = 0, elapseUnion = 0;
  int fxBuffer = 0;
  while (UserProperty::OverClockRemainTime > 0) {
    co_await NextFrame();
    // The wait at the foot of the loop holds everything during a pause, so paused frames use up
    // none of the time.
    UserProperty::OverClockRemainTime -= Time::RealDelta();
    elapseCreate += Time::RealDelta();
    elapseUnion += Time::RealDelta();
    // The count restarts from zero, so a long frame gives one summon at most.
    if (elapseCreate >= GameData::OverClockAutoCreateTime) {
      elapseCreate = 0;
      UIAutoCreator::SummonAnywhere(/*showWarning=*/false);
    }
    if (elapseUnion >= GameData::OverClockAutoUnionTime) {
      elapseUnion = 0;
      LobbyScene().AutoUnion->ExecuteAutoUnion(/*showWarning=*/false, /*isOverClock=*/true);
      // With four steps to an effect, it plays on the 4th, 8th and 12th union step of the run.
      if (++fxBuffer % kMergeStepsPerEffect == 0) PlayOverClockFX();
    }
    while (IsGamePaused()) co_await NextFrame();
  }
  // The last subtraction can go below zero, as 0.01 less a frame of 0.016 does, so the time is set
  // to exactly 0 before the creator reloads its own.
  UserProperty::OverClockRemainTime = 0;
  LobbyScene().BeastCreator->ReloadCreateTimeInfo();
  App::Instance().UI->ShowSplash(Localize::Word(kEndText));
}

}  // namespace

REGISTER_COMPONENT(UILevelCreateItemOverClock);

void UILevelCreateItemOverClock::InitializeStrings() { Cost->Text = Format("{0:#,###}", GameData::OverClockCost); }

void UILevelCreateItemOverClock::InitializeButton() {
  LevelUp->OnClick.Add([this] { Purchase(); });
}

// The cost is fixed and already written by InitializeStrings, so only the button's state is left
// to set.
void UILevelCreateItemOverClock::ReloadInfo() { SetButtonStateCandy(GameData::OverClockCost); }

void UILevelCreateItemOverClock::Purchase() {
  if (!UserProperty::Candy.TakeOut(GameData::OverClockCost)) return;
  UserProperty::OverClockExecuteCount.Add(1);
  // Set, not added: a purchase with 10 seconds left gives the full span and no more. It also has
  // to come before the routine starts, whose loop ends at once when no time remains.
  UserProperty::OverClockRemainTime = GameData::Instance().WorkTimeOverClock.TotalSeconds();

  SubScene_Lobby& scene = LobbyScene();
  scene.BeastCreator->SetOverClockCreateTime();
  App::Instance().UI->ShowSplash(Localize::Word(kStartText));
  scene.MainMenu->GetButtonIndex(0).OnClick();
  // The scene runs it, since this row is hidden with its page.
  if (!run.IsRunning()) run = scene.StartRoutine(RunOverClock());
}

}  // namespace skarn
