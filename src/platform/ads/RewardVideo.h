#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// A provider's one reward video. A show says opening and started; then completed and rewarded if it was watched to
// its end; then closed. It has to be loaded again after that.
class RewardVideo : public Component {
 public:
  Signal<> OnLoaded, OnOpening, OnStarted, OnCompleted, OnClosed, OnLeavingApplication;
  Signal<const std::string&> OnFailedToLoad;   // the reason
  Signal<const std::string&, int> OnRewarded;  // the provider's idea of the reward: its kind and amount

  virtual void StartProvider(const std::string& appID) = 0;
  virtual void Load(const std::string& unitID, const std::string& testDevice) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

}  // namespace skarn
