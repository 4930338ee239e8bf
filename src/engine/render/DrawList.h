#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where a Drawable puts its quads, in order. An empty sprite draws plain white.
class DrawList {
 public:
  // Stretches the sprite's whole box over `area`, which `world` places.
  void Add(Sprite sprite, const Rect& area, const Affine& world, Rgba color, const Look& look);
};

}  // namespace engine
