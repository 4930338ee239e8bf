#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace skarn {

// Sinks its own node and then shows the rubble, for scenery that is no Wreck. The template sets Animator.
class WreckCrumble : public Component {
 public:
  Ref<engine::Animator> Animator;

  void Initialize(Node& debris);
  void StartCrumble();

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
  Routine crumble();

  float crumbleSpeed = 0.05f;
  float crumbleTargetY = 0;
  Ref<Node> debrisObj;
};

}  // namespace skarn
