#pragma once

#include "app/pools/PositionObjectPool.h"
#include "engine/particles/ParticleEffect.h"

namespace skarn {

// An automatic union: two sparks glide from the parents to the child's place and burst there.
class FXLobbyAutoUnion : public Component {
 public:
  void Play(Vec2 pointA, Vec2 pointB, Vec2 finalPoint);
  void DeactiveSelf() { Call(OnComplete); }

  void Declare(Fields& fields) override;

  Ref<ParticleEffect> Burst_FX_A, Burst_FX_B, FX_A, FX_B, FX_Final;
  Action OnComplete;

 private:
  Routine launch(Vec3 finalPoint);
};

// Its effects come back by themselves.
class DeactiveFXPool_AutoUnion : public PositionObjectPool<FXLobbyAutoUnion> {
 public:
  using PositionObjectPool::PopObj;
  FXLobbyAutoUnion& PopObj(Vec2 pointA, Vec2 pointB, Vec2 finalPoint);
};

}  // namespace skarn
