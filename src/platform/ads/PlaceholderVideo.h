#pragma once

#include "platform/ads/RewardVideo.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace skarn {

class UIStringController;

// Stands in for a provider: a marked placeholder that runs for a few real seconds and fetches nothing.
class PlaceholderVideo : public RewardVideo {
 public:
  float LoadSeconds = 0.3f, PlaySeconds = 4;
  int LoadsToFail = 0;  // these two script a provider's faults
  bool FailsToOpen = false;

  void StartProvider(const std::string& appID) override;
  void Load(const std::string& unitID, const std::string& testDevice) override;
  bool IsLoaded() const override { return isLoaded; }
  void Show() override;

  bool IsShowing() const { return playing.IsRunning(); }
  void Close();

  void Declare(Fields& fields) override;

 private:
  Routine play();

  Ref<Node> Screen;
  Ref<Button> CloseButton;
  Ref<Slider> Progress;
  Ref<UIStringController> Countdown;
  RoutineHandle loading, playing;
  bool isLoaded = false;
};

}  // namespace skarn
