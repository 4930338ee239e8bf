#pragma once

#include "app/Prelude.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace skarn {

// Keeps a page's rows current for the cost of what a player can see: a change while the page is out of sight only
// marks it, and the page catches up as it comes back into sight, before it is drawn. While it is shown, the changes
// of one frame make one reload at the frame's end: late in the game gold lands some five times a frame.
class ReloadWhenShown : public Component {
 public:
  Action Reload;

  void Request();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateFrame() override;

  bool stale = false;  // out of sight
  bool due = false;    // in sight, by the end of this frame
};

}  // namespace skarn
