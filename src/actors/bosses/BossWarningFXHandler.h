#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

namespace skarn {

// Plays the warning when the front beast nears the boss.
class BossWarningFXHandler : public Component {
 public:
  void Initialize();
  void DetectWarningFXPlay() { isStartWarningFX = true; }
  void AllStop() { isStartWarningFX = isPlayWarningFX = false; }
  void OnDestoy() { AllStop(); }

 private:
  void OnFrame() override;

  Vec3 warningDetectPos{};
  bool isStartWarningFX = false, isPlayWarningFX = false;
};

}  // namespace skarn
