#pragma once

#include "app/Prelude.h"
#include "engine/render/Drawable.h"

namespace skarn {

// Draws a slightly larger silhouette behind every sprite on or below the child "Pivot".
class PawnOutline : public Component {
 public:
  Rgba OutColor = Rgba::White();
  Look OutlineMat{.Silhouette = true};
  float Width = 1.03f;
  Vec3 AdjustOutline{0, 0.06f, 0};  // world units

  void Initialize();  // once, after the fields are set
};

}  // namespace skarn
