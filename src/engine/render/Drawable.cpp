#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void Look::Declare(Fields& fields) { FIELDS(IlluminCol, TintScale, Chroma, Brightness, Silhouette, Additive, Lit); }

Rect Drawable::Bounds() const {
  const Affine world = Owner().WorldTransform();  // first, as posing may change the picture
  return world.Apply(LocalBounds());
}

void Drawable::Declare(Fields& fields) { FIELDS(Sorting, Order, Color, Material); }

void SortingGroup::Declare(Fields& fields) { FIELDS(Sorting, Order); }

}  // namespace engine
