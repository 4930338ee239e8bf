#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A line of text in the world, aligned about its node. Style.FontSize is in world units.
class WorldText : public Drawable {
 public:
  std::string Text;
  TextStyle Style;

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;

 private:
  mutable TextLayout layout;
};

}  // namespace engine
