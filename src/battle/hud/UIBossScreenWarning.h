#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace skarn {

// The overlay that announces a boss. Its animation plays the sounds and ends it.
class UIBossScreenWarning : public Component {
 public:
  void Play();
  void PlayIntroSound();
  void PlayBeepSound();
  void End();

  void Declare(Fields& fields) override;

  Ref<Animator> Screen;

 protected:
  void OnCreate() override { End(); }
};

}  // namespace skarn
