#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace skarn {

// A burst that draws the eye to something new, for two game seconds.
class UIUnlockEmphasis : public Component {
 public:
  Ref<ParticleEffect> FX;

  void Play();
  void Stop();
  void OneTimePlay();  // then destroys its node

  void Declare(Fields& fields) override;
};

}  // namespace skarn
