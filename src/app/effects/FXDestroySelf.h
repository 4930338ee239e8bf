#pragma once

#include "app/effects/SelfStoppingFX.h"

namespace skarn {

// An effect for one showing. It says its finish exactly once, also when something else destroys it.
class FXDestroySelf : public SelfStoppingFX {
 public:
  float Play() override;
  void Stop() override;
  void StopImmediatley() override;

 private:
  void OnDestroy() override { sayFinish(); }

  void DestroySelf();
  void sayFinish();

  bool isPlaying = false, isCallSay = false;
};

}  // namespace skarn
