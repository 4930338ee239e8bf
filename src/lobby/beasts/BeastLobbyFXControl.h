#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace skarn {

// Marks an effect of a beast's template that is for the battle only.
class BeastLobbyFXControl : public Component {
 public:
  Ref<ParticleEffect> FX;

  void OffFXOnLobby();

  void Declare(Fields& fields) override;
};

}  // namespace skarn
