#pragma once

#include "app/events/Broadcaster.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace skarn {

// What the two kinds of effect share. The particles are on the same node, and all times are game seconds.
class SelfStoppingFX : public Component {
 public:
  const Broadcaster<>& OnFinishFX() const { return onFinishFXMIC.Broadcaster(); }
  ParticleEffect& FX() const;

  // Gives the life time. A looping effect plays until it is stopped.
  virtual float Play() = 0;
  virtual void Stop() = 0;  // what is out lives on
  virtual void StopImmediatley() = 0;

  std::vector<std::string> Gaps() const override;

 protected:
  float lifeTime() const;

  Broadcaster<>::MIC onFinishFXMIC;
};

}  // namespace skarn
