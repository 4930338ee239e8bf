#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace skarn {

class Scene_Title : public Component {
 public:
  Ref<Canvas> UICanvas;
  Ref<Image> BlackMask;
  Ref<Node> InitGO;  // shown until the player's state is ready
  Ref<Animator> IntroAni;
  Ref<Button> StartButton;
  Ref<Node> CopyRight;

  void Declare(Fields& fields) override;
};

}  // namespace skarn
