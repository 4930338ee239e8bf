#pragma once

#include "app/Prelude.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace skarn {

// Keeps a page's rows current for the cost of what a player can see: a change while the page is out of sight only
// marks it, and the page catches up as it comes back into sight, before it is drawn.
class ReloadWhenShown : public Component {
 public:
  Action Reload;

  void Request();  // reloads at once while the page is shown

 protected:
  void OnEnable() override;

 private:
  bool stale = false;
};

}  // namespace skarn
