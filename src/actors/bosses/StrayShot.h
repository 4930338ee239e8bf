#pragma once

#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "engine/core/Random.h"

namespace skarn {

// Shows a shot that hit nobody bursting in the air ahead of its muzzle, and gives that spot.
inline Vec2 BurstStrayShot(Vec2 muzzle) {
  const Vec2 spot = muzzle + Vec2{-Random::Range(5.0f, 13.0f), Random::Range(6.0f, 9.0f)};
  GameHost::TroopMissileShootFXPool().PopObj(spot);
  return spot;
}

}  // namespace skarn
