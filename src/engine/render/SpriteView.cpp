/*
 * Places a sprite about its node's pivot and hands it to a draw list. UnflippedArea turns Mode and
 * Size into a rectangle, and both bounds methods and Draw start from it, so what is measured
 * matches what is drawn. FlipOf mirrors in local space, about the pivot rather than the picture's
 * middle.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

Rect UnflippedArea(const SpriteView& view) {
  const Rect natural = view.Picture.Bounds();
  if (view.Mode == SpriteView::Fit::Natural) return natural;
  if (natural.Width() <= 0 || natural.Height() <= 0) return Rect::Around({}, view.Size);
  // A box from (-1, 0) to (1, 4) with Size (4, 2) gives the corner (-2, 0) and an area up to (2,
  // 2).
  const Vec2 corner = natural.Min / natural.Size() * view.Size;
  return {corner, corner + view.Size};
}

Affine FlipOf(const SpriteView& view) { return {Vec2(view.FlipX ? -1 : 1, 0), Vec2(0, view.FlipY ? -1 : 1)}; }

}  // namespace

REGISTER_COMPONENT(SpriteView);

Rect SpriteView::LocalBounds() const { return FlipOf(*this).Apply(UnflippedArea(*this)); }

Rect SpriteView::InkBounds() const {
  const Rect area = UnflippedArea(*this);
  if (!Picture || Mode == Fit::Slice || Mode == Fit::Tile) return FlipOf(*this).Apply(area);
  const SpriteInfo& info = Picture.Info();
  // No ink: a minimum above the maximum makes an empty rectangle.
  if (!info.Page) return {Vec2(1), Vec2(-1)};
  return FlipOf(*this).Apply(Rect{area.Min + info.Ink.Min * area.Size(), area.Min + info.Ink.Max * area.Size()});
}

void SpriteView::Draw(DrawList& list, const Affine& world) {
  const Rect area = UnflippedArea(*this);
  const Affine placed = world * FlipOf(*this);
  switch (Mode) {
    case Fit::Natural:
    case Fit::Stretch: list.Add(Picture, area, placed, Color, Material); break;
    case Fit::Slice:
      list.AddSliced(Picture, area, SpriteInfo::kPerCanvasUnit / Picture.Info().PerWorldUnit, placed, Color, Material);
      break;
    case Fit::Tile: list.AddTiled(Picture, area, Picture.Bounds().Size(), placed, Color, Material); break;
  }
}

void SpriteView::Declare(Fields& fields) {
  Drawable::Declare(fields);
  FIELDS(Picture, FlipX, FlipY, Mode, Size);
}

}  // namespace engine
