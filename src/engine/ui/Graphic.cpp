/*
 * Draws pictures and text into their node's rectangle. An image first settles its area, then picks
 * one way to draw: wedges for a clock fill, tiles, slices or a single quad. A label holds two
 * layouts, each made on first use: one for what is shown in the node's current size, one for
 * measuring at full font size.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Parts are fractions of the picture with y upwards: FromTop at 0.25 keeps y from 0.75 to 1.
Rect ShownPart(Image::Filling fill, float amount) {
  switch (fill) {
    case Image::Filling::FromLeft: return {{0, 0}, {amount, 1}};
    case Image::Filling::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Image::Filling::FromBottom: return {{0, 0}, {1, amount}};
    case Image::Filling::FromTop: return {{0, 1 - amount}, {1, 1}};
    default: return DrawList::kWhole;
  }
}

// Where a hand that has turned clockwise from twelve o'clock leaves the unit square.
Vec2 RimPoint(float turns) {
  // Sine for x and cosine for y start the hand at the top. Dividing by the longer component pushes
  // it out to the square's edge: an eighth of a turn gives the corner (1, 1), not a point on the
  // circle.
  const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  return Vec2(0.5f) + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Label);

Rect Graphic::LocalBounds() const { return Owner().LocalRect(); }

void Graphic::Declare(Fields& fields) {
  Drawable::Declare(fields);
  FIELDS(Touchable);
}

Rect Image::PictureArea() const {
  const Rect area = LocalBounds();
  if (!KeepAspect || !Picture) return area;
  // The smaller ratio wins, so the picture fits whole: 50x50 in 200x100 gives ratios 4 and 2, and
  // is drawn 100x100 in the middle.
  const Vec2 room = area.Size() / Picture.WidgetSize();
  return Rect::Around(area.Center(), Picture.WidgetSize() * std::min(room.x, room.y));
}

void Image::Draw(DrawList& list, const Affine& world) {
  const Rect area = PictureArea();
  // Written as a negated test so that a NaN size is turned away too.
  if (!(area.Width() > 0 && area.Height() > 0)) return;
  // A clock fill comes before Tiled and slices, so it overrides both. Tiles pay no heed to
  // FillAmount.
  if (Fill == Filling::Clockwise || Fill == Filling::CounterClockwise) {
    DrawWedges(list, world);
  } else if (Tiled && Picture) {
    list.AddTiled(Picture, area, Picture.WidgetSize() * SliceScale, world, Color, Material);
  } else if (Picture && Picture.IsSliced()) {
    list.AddSliced(Picture, area, SliceScale, world, Color, Material, ShownPart(Fill, Clamp01(FillAmount)));
  } else {
    list.Add(Picture, area, world, Color, Material, ShownPart(Fill, Clamp01(FillAmount)));
  }
}

void Image::DrawWedges(DrawList& list, const Affine& world) const {
  constexpr float kWedge = 1.0f / 8;  // so that none spans a corner
  const Rect area = PictureArea();
  const float amount = Clamp01(FillAmount), sense = Fill == Filling::Clockwise ? 1 : -1;
  const auto corner = [&](Vec2 place) { return DrawList::Corner{area.Min + area.Size() * place, place, Color}; };
  // An amount of 0.3 draws three wedges, ending at 0.125, 0.25 and 0.3; an amount of 0 draws none.
  for (int wedge = 0; float(wedge) * kWedge < amount; ++wedge) {
    const float from = float(wedge) * kWedge, to = std::min(from + kWedge, amount);
    const std::array corners{corner(Vec2(0.5f)), corner(RimPoint(from * sense)), corner(RimPoint(to * sense))};
    list.AddPolygon(Picture, corners, world, Material);
  }
}

void Image::Declare(Fields& fields) {
  Graphic::Declare(fields);
  FIELDS(Picture, KeepAspect, Tiled, SliceScale, Fill, FillAmount);
}

// Both are defined here because the unique_ptr members need TextLayout complete, and the header
// only declares it.
Label::Label() = default;
Label::~Label() = default;

Vec2 Label::PreferredSize() const { return SizeWithin(Owner().Size().x); }

Vec2 Label::SizeWithin(float width) const {
  // Measuring has its own layout, so that asking for another width doesn't throw away the one
  // being shown.
  if (!measured) measured = std::make_unique<TextLayout>();
  TextStyle fullSize = Style;
  // With best fit on, the size would be that of the shrunken text.
  fullSize.BestFit = false;
  measured->Set(Text, fullSize, {Style.Wrap ? width : 0, 0});
  return measured->Size();
}

TextLayout& Label::LayOut() const {
  if (!shown) shown = std::make_unique<TextLayout>();
  shown->Set(Text, Style, Owner().Size());
  return *shown;
}

const TextLayout& Label::AsShown() const { return LayOut(); }

void Label::Draw(DrawList& list, const Affine& world) {
  if (!Text.empty()) LayOut().Draw(list, LocalBounds(), world, Color, Material);
}

void Label::Declare(Fields& fields) {
  Graphic::Declare(fields);
  FIELDS(Text);
  Style.Declare(fields);
}

}  // namespace engine
