#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace skarn {

// Draws the library's models over the list's part of the screen. It draws after the whole lobby, so it rests while
// any window is open, and during the ending.
class UIBossLibraryCamera : public Component {
 public:
  Ref<Camera> LibCamera;
  Ref<Node> AnchorLeftTop, AnchorBottom;

  void Initialize();  // once the lobby's canvas is in place

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  int idleBackActions = 0;  // on the back-key stack with no window open
};

}  // namespace skarn
