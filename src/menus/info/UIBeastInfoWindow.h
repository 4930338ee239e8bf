#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skarn {

// Shows the figures of a slotted beast.
class UIBeastInfoWindow : public Component {
 public:
  void ShowWindow(int beastID, Vec3 position);
};

}  // namespace skarn
