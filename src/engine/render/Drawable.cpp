#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void Look::Declare(Fields& fields) { FIELDS(IlluminCol, TintScale, Chroma, Brightness, Silhouette, Additive, Lit); }

Rect Drawable::Bounds() const {
  const Affine world = Owner().WorldTransform();  // first, as posing may change the picture
  return world.Apply(LocalBounds());
}

bool Drawable::InksAt(Vec2 world) const { return InksAt(world, Owner().WorldTransform()); }

bool Drawable::InksAt(Vec2 world, const Affine& toWorld) const {
  const Rect ink = InkBounds();
  // The first test is for a collapsed node, whose inverse maps every point into the picture.
  return toWorld.Apply(ink).Contains(world) && ink.Contains(toWorld.Inverse().Apply(world));
}

void Drawable::Declare(Fields& fields) { FIELDS(Sorting, Order, Color, Material); }

void SortingGroup::Declare(Fields& fields) { FIELDS(Sorting, Order); }

}  // namespace engine
