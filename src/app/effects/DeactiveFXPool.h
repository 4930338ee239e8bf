#pragma once

#include "app/effects/FXDeactiveSelf.h"
#include "app/pools/PositionObjectPool.h"

namespace skarn {

// Plays effects at scale 1 and takes each back when it is over.
class DeactiveFXPool : public PositionObjectPool<FXDeactiveSelf> {
 public:
  FXDeactiveSelf& PopObj(Vec2 spawnPos) override;
  FXDeactiveSelf& PopObjRandomDelay(Vec2 spawnPos, float minDelay, float maxDelay, Action onPlay = {});

 private:
  FXDeactiveSelf& lend(Vec2 spawnPos);
};

}  // namespace skarn
