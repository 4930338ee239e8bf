/*
 * Lays its text out in an empty box, so no side limits it. Both measuring and drawing call Set
 * first, which keeps the bounds and the picture on one layout.
 */
#include "engine/text/WorldText.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(WorldText);

Rect WorldText::LocalBounds() const {
  layout.Set(Text, Style, {});
  return layout.BoundsIn({});
}

void WorldText::Draw(DrawList& list, const Affine& world) {
  layout.Set(Text, Style, {});
  layout.Draw(list, {}, world, Color, Material);
}

void WorldText::Declare(Fields& fields) {
  Drawable::Declare(fields);
  FIELDS(Text);
  Style.Declare(fields);
}

}  // namespace engine
