#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace skarn {

// Plays a clip whose last event is "OnFinishAnimation".
class UIAnimationEvent : public Component {
 public:
  Ref<ClipPlayer> Anim;
  Action OnFinish;

  void Play();
  void OnFinishAnimation() { Call(OnFinish); }

  void Declare(Fields& fields) override;
};

}  // namespace skarn
