/*
 * Finds the node's particles and works out how long a showing lasts.
 */
#include "app/effects/SelfStoppingFX.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace skarn {

namespace {

constexpr float kMargin = 0.1f;

}  // namespace

ParticleEffect& SelfStoppingFX::FX() const { return Owner().Require<ParticleEffect>(); }

// A Duration of 1 and a MaxLifetime of 2 at speed 2 give 3 / 2 + 0.1 = 1.6 seconds.
float SelfStoppingFX::lifeTime() const { return (FX().Duration + FX().MaxLifetime()) / FX().SimulationSpeed + kMargin; }

std::vector<std::string> SelfStoppingFX::Gaps() const {
  if (Owner().Get<ParticleEffect>()) return {};
  return {"an effect needs its particles on its root"};
}

}  // namespace skarn
