#pragma once

#include <optional>

#include "app/pages/Page.h"
#include "app/pages/RollingCounter.h"
#include "app/scenes/SceneAsset.h"
#include "app/scenes/Scene_World.h"

namespace skarn {

// Loads the world behind the curtain, then keeps its counters and pays for the time away.
class WorldPage : public Page {
 public:
  explicit WorldPage(App& owner);

  void OnApplicationFocusOut() override;
  void OnApplicationWakeUp() override;
  void SetOfflineGold();

 private:
  void onSceneLoaded();
  void initializeUIs();
  Routine worldLoading();
  Routine finishForReturningPlayer();
  Pause progress(float value);
  void bindMainGUI();
  void unlockFactor();
  void onCurtainOpened();

  SceneAsset<Scene_World> mainAsset{"Scene_World"};
  Ref<Scene_World> bind;
  std::optional<RollingCounter> candyCounter, goldCounter, meatCounter;
  Subscriptions walletListeners;
  bool isOfflineRewardWindowOpened = false;
};

}  // namespace skarn
