/*
 * Handles sign-in and opens the achievement and leaderboard screens behind it. A marker file makes
 * title-page sign-ins fail at once, while a request from the player goes to the platform
 * regardless.
 */
#include "platform/gameservice/GameService.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/device/PhoneInfo.h"
#include "engine/system/Storage.h"
#include "lobby/LobbyRuler.h"
#include "menus/service/UIGameService.h"

namespace skarn {

namespace {

constexpr int kAndroidSignInFailedText = 99003000, kSignInFailedText = 99003010;
constexpr float kAnswerDelay = 0.15f;

std::string DeniedMarker() { return PhoneInfo::GetSavePath(GameService::DENIED_GAMESERVICE_LOGIN_FILENAME); }

}  // namespace

void GameService::Initialize() {
  // Repeated calls return here, so the two parts are set up once.
  if (std::exchange(isInitialized, true)) return;
  achievement.Initialize(*this);
  leaderboard.Initialize(*this);
  m_nLoginFailStrID = PhoneInfo::IsAndroid() ? kAndroidSignInFailedText : kSignInFailedText;
}

void GameService::Connect(const std::function<void(bool)>& onConnectFinish, bool isTitlePageAccess) {
  if (isTitlePageAccess && checkHasDeniedLogin()) return onConnectFinish(false);
  // Set before SignIn, so it is right however soon the answer comes.
  canDeleteDeniedFile = !isTitlePageAccess;
  platform->SignIn(onConnectFinish);
}

bool GameService::checkHasDeniedLogin() { return DataFolder::Exists(DeniedMarker()); }

// Should the write fail, the player is only asked again.
void GameService::writeDeniedCount() { DataFolder::WriteBehind(DeniedMarker(), "1"); }

void GameService::attemptDeleteDeniedFile() { DataFolder::RemoveBehind(DeniedMarker()); }

void GameService::ShowAchievementUI() {
  signInAndShow([this] { achievement.ShowUI(); });
}

void GameService::ShowLearderboardUI() {
  signInAndShow([this] { leaderboard.ShowUI(); });
}

void GameService::signInAndShow(Action showUI) {
  App::Instance().UI->CallBlocker(true);
  const auto answer = [this, showUI](bool isConnected) {
    UIService& ui = *App::Instance().UI;
    // The blocker goes away on both outcomes, before the screen or the failure text appears.
    ui.DismissBlocker();
    SetDismissUIRequest();
    if (isConnected) return showUI();
    ui.ShowSplash(Localize::Word(m_nLoginFailStrID));
  };
  // Passing false ignores the marker. The answer is copied into the delayed call, which runs after
  // this method has returned.
  Connect([answer](bool isConnected) { ExecuteLateAction([=] { answer(isConnected); }, kAnswerDelay); }, false);
}

void GameService::SetDismissUIRequest() {
  // Without the lobby's panel there is no request to dismiss.
  if (const auto& buttons = GameHost::LobbyRuler().GameService) buttons->SetDismissNetworkRequest();
}

void GameService::ExecuteLateAction(Action action, float delay) { App::Instance().CallLater(delay, std::move(action)); }

}  // namespace skarn
