#pragma once

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "platform/gameservice/GameServiceAchievement.h"
#include "platform/gameservice/GameServiceLeaderboard.h"

namespace skarn {

// A platform's game service. This base is the one shipped: nobody is ever signed in.
class GameServicePlatform {
 public:
  virtual ~GameServicePlatform() = default;
  virtual bool IsSignedIn() const { return false; }
  virtual void SignIn(const std::function<void(bool isSignedIn)>& onFinished) { onFinished(false); }
  virtual void ShowAchievements() {}
  virtual void ShowLeaderboards() {}
};

// The game's one way to sign-in, achievements and leaderboards.
class GameService {
 public:
  static constexpr const char* DENIED_GAMESERVICE_LOGIN_FILENAME = "DeniedGameServiceLogin";

  void SetPlatform(std::unique_ptr<GameServicePlatform> replacement) { platform = std::move(replacement); }
  GameServicePlatform& Platform() const { return *platform; }

  void Initialize();  // only the first call counts
  bool IsConnect() const { return platform->IsSignedIn(); }
  // With `isTitlePageAccess`, a player who once refused is not asked again.
  void Connect(const std::function<void(bool isConnected)>& onConnectFinish, bool isTitlePageAccess);

  // Each signs in under the blocker, then shows the list or a toast.
  void ShowAchievementUI();
  void ShowLearderboardUI();
  void SetDismissUIRequest();
  static void ExecuteLateAction(Action action, float delay);

  // Where the game reports progress. Nothing is posted.
  void ListenToIncreaseEXP() {}
  void ListenToUpdateMaxStage() {}
  void SubmitTimeAttackRecord(int /*type*/, double /*timeAttackResultTime*/) {}

  static bool checkHasDeniedLogin();
  static void writeDeniedCount();
  static void attemptDeleteDeniedFile();

  GameServiceAchievement achievement;
  GameServiceLeaderboard leaderboard;
  bool canDeleteDeniedFile = false;  // the last sign-in was the player's own wish

 private:
  void signInAndShow(Action showUI);

  std::unique_ptr<GameServicePlatform> platform = std::make_unique<GameServicePlatform>();
  int m_nLoginFailStrID = -1;
  bool isInitialized = false;
};

}  // namespace skarn
