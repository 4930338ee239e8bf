#pragma once

#include "data/Kinds.h"
#include "engine/core/Math.h"

namespace skarn {

// How large each kind of beast is shown in the battle.
class BattleBeastScaler {
 public:
  static constexpr float BEAST_DEFAULT_SCALE = 10;
  static constexpr float GAUGE_DEFAULT_SCALE = 0.15f;

  static Vec3 FindBeastScale(int beastID);
  static Vec3 FindBeastGaugeScale(int beastID);  // local: every gauge is the same size in the world
};

}  // namespace skarn
