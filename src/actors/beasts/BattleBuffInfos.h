#pragma once

#include "app/Prelude.h"

namespace skarn {

// Raised by the skills that strengthen the whole team, until the stage changes.
struct BattleBuffInfos {
  bool IsOnOffensePowerUpWhole = false;
  bool IsOnAttackGoldUpWhole = false;
};

}  // namespace skarn
