#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// The switch that summons beasts by itself.
class UIAutoCreator : public Component {
 public:
  void Initialze();
};

}  // namespace skarn
