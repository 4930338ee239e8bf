#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite in the world, with its pivot on the node.
class SpriteView : public Drawable {
 public:
  enum class Fit { Natural, Stretch, Slice, Tile };

  Sprite Picture;
  bool FlipX = false, FlipY = false;
  // Any mode but Natural fills Size, keeping the pivot's relative place. With no Picture, Stretch draws a plain
  // centred rectangle.
  Fit Mode = Fit::Natural;
  Vec2 Size{1};

  Rect LocalBounds() const override;
  Rect InkBounds() const override;
  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;
};

}  // namespace engine
