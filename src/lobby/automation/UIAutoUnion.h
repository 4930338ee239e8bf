#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// The switch that merges beasts by itself.
class UIAutoUnion : public Component {
 public:
  void Initialze();
};

}  // namespace skarn
