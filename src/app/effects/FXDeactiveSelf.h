#pragma once

#include <vector>

#include "app/effects/SelfStoppingFX.h"

namespace skarn {

// An effect for reuse: it is inactive until played, and again once it is over.
class FXDeactiveSelf : public SelfStoppingFX {
 public:
  float Play() override;
  void PlayRandomDelay(float minDelay, float maxDelay, Action onPlay = {});
  float Emit(int count);
  void Stop() override;
  void StopImmediatley() override;

 private:
  void OnCreate() override;

  void wake();
  void scheduleEnd();
  void DeactiveSelf();

  std::vector<Action> OnPlay;
  bool isInitialized = false;
};

}  // namespace skarn
