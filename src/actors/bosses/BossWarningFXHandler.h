#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// Announces a main boss once, as the first beast nears it. It is added to the map, and ends with it.
class BossWarningFXHandler : public Component {
 public:
  void Initialize();
  void DetectWarningFXPlay();
  void AllStop();

 private:
  Routine watch();

  float warningDetectPosX = 0;
  bool isStartWarningFX = false;
};

}  // namespace skarn
