/*
 * Opens the game service's leaderboard and achievement lists from two lobby buttons. Releasing a
 * button plays its animation, and the animation's end makes the request. One UI request is let
 * through at a time, and a network request that is still pending holds back the next.
 */
#include "menus/service/UIGameService.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "app/widgets/UIAnimationEvent.h"
#include "data/device/PhoneInfo.h"
#include "engine/ui/PointerTrigger.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/gameservice/GameService.h"

namespace skarn {
namespace {

constexpr int kNoNetworkText = 50799999;

}  // namespace

void UIGameService::Initialize() {
  const SubScene_Lobby& bind = LobbyScene();
  SetDismissUIRequest();
  wire(*bind.GSLeaderBoard, *bind.GSLeaderBoardEvent, &GameService::ShowLearderboardUI);
  wire(*bind.GSAchievement, *bind.GSAchievementEvent, &GameService::ShowAchievementUI);
}

void UIGameService::wire(PointerTrigger& button, UIAnimationEvent& animation, ShowList show) {
  animation.OnFinish = [this, show] { request(show); };
  // Remembered at the press, because the ruler's flag may have changed by the time of the release.
  // A press that began on a beast must not open a list.
  button.OnDown.Add([this](const PointerEvent&) { isBeastClick = Ruler().IsOnClickBeast; });
  button.OnUp.Add([this, animation = Ref(&animation)](const PointerEvent&) {
    // The second test drops further taps on either button while an animation is still on its way
    // to its request.
    if (isBeastClick || RequestEvent) return;
    SetExistUIRequest();
    animation->Play();
  });
}

void UIGameService::request(ShowList show) {
  App& app = App::Instance();
  // Ended before the network is checked, so the buttons answer again even when no list can be
  // opened.
  SetDismissUIRequest();
  if (!PhoneInfo::IsEnableNetwork()) {
    app.UI->ShowSplash(Localize::Word(kNoNetworkText));
  } else if (!RequestNetworkEvent) {
    // Marked before the call, so the pending state is already in place if the service answers at
    // once.
    SetExistNetworkRequest();
    (*app.GameService.*show)();
  }
}

}  // namespace skarn
