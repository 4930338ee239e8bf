#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// The options window.
class UIOptionWindow : public Component {
 public:
  void OpenWindow();
};

}  // namespace skarn
