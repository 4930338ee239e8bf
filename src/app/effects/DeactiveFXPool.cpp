/*
 * Lends effects from the pool and listens for each one's finish before it starts, so that it comes
 * back by itself.
 */
#include "app/effects/DeactiveFXPool.h"

namespace skarn {

FXDeactiveSelf& DeactiveFXPool::lend(Vec2 spawnPos) {
  FXDeactiveSelf& effect = PositionObjectPool::PopObj(spawnPos);
  effect.Owner().SetLocalScale(1);
  // Once per loan: a lasting subscription would pile up with reuse and push the same effect back
  // several times.
  effect.OnFinishFX().SubscribeOnce(WhileAlive(this, [this, &effect] { PushObj(effect); }));
  return effect;
}

FXDeactiveSelf& DeactiveFXPool::PopObj(Vec2 spawnPos) {
  FXDeactiveSelf& effect = lend(spawnPos);
  effect.Play();
  return effect;
}

FXDeactiveSelf& DeactiveFXPool::PopObjRandomDelay(Vec2 spawnPos, float minDelay, float maxDelay, Action onPlay) {
  FXDeactiveSelf& effect = lend(spawnPos);
  effect.PlayRandomDelay(minDelay, maxDelay, std::move(onPlay));
  return effect;
}

}  // namespace skarn
