/*
 * Turns sprites, sliced sprites, tiles and convex shapes into shaded vertices in pixels, and hands
 * them to the Polygons with the current Clip. Add, AddSliced and AddTiled go through AddPiece,
 * which trims a piece to the sprite's ink, and then AddQuad; AddPolygon does its own trimming.
 * WorldToPixels and Clip are read at each call, so they must be set before anything is added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int kMostTiles = 4096;

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min + rect.Size() * fraction; }
Rect PartOf(const Rect& rect, const Rect& fraction) {
  return {PointIn(rect, fraction.Min), PointIn(rect, fraction.Max)};
}
// The inverse of PointIn; it divides by the rect's size, so the rect needs an area.
Vec2 FractionOf(const Rect& rect, Vec2 point) { return (point - rect.Min) / rect.Size(); }
Rect FractionOf(const Rect& rect, const Rect& part) { return {FractionOf(rect, part.Min), FractionOf(rect, part.Max)}; }
bool HasArea(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0; }

// An end of `shown` that cuts nothing off also lets through the soft edge beyond the sprite's box.
Rect Opened(Rect shown) {
  for (int axis : {0, 1}) {
    if (shown.Min[axis] <= 0) shown.Min[axis] = -1;
    if (shown.Max[axis] >= 1) shown.Max[axis] = 2;
  }
  return shown;
}

// A silhouette zeroes the multiplied colour, so that only Add fills the shape. An additive look
// has a Cover of 0, which leaves what lies behind it undimmed when blended.
Vertex Shade(Rgba color, const Look& look) {
  const Rgba light = look.Lit ? Ambient::Light : Rgba::White();
  const Rgba tint = color * light * (look.Silhouette ? 0 : look.TintScale * look.Brightness);
  return {.Multiply = tint.WithAlpha(Clamp01(color.a)),
          .Add = Vec3(look.IlluminCol.r, look.IlluminCol.g, look.IlluminCol.b) * look.Brightness,
          .Saturation = look.Chroma,
          .Cover = look.Additive ? 0.0f : 1.0f};
}

}  // namespace

void DrawList::Add(Sprite sprite, const Rect& area, const Affine& world, Rgba color, const Look& look,
                   const Rect& shown) {
  if (HasArea(shown)) AddPiece(sprite, kWhole, area, Opened(shown), WorldToPixels * world, color, look);
}

void DrawList::AddSliced(Sprite sprite, const Rect& area, float scale, const Affine& world, Rgba color,
                         const Look& look, const Rect& shown) {
  if (!sprite.IsSliced()) return Add(sprite, area, world, color, look, shown);
  if (!HasArea(area) || !HasArea(shown)) return;
  const SpriteInfo& info = sprite.Info();
  // Both axes shrink together, so that round corners stay round.
  const Vec2 room = area.Size() / glm::max(info.LowBorder + info.HighBorder, Vec2(1e-6f));
  // Borders of 20 and 20 in an area 30 wide give a room of 0.75, so each shrinks to at most 15 and
  // they just meet.
  const float unit = std::min({scale / SpriteInfo::kPerCanvasUnit, room.x, room.y});
  const Vec2 edges[] = {area.Min, area.Min + info.LowBorder * unit, area.Max - info.HighBorder * unit, area.Max};
  // The middle keeps a sliver to stretch even when the borders meet.
  const Vec2 low = info.LowBorder / info.Box.Size(), high = Vec2(1) - info.HighBorder / info.Box.Size();
  const Vec2 places[] = {Vec2(0), low, glm::max(high, low + 1e-4f), Vec2(1)};
  // In local units, so that each cell can take its own fraction of it below.
  const Rect visible = PartOf(area, Opened(shown));
  const Affine toPixels = WorldToPixels * world;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      // A missing border leaves a cell without area, which would also divide by zero in
      // FractionOf.
      if (!HasArea(cell(edges))) continue;
      // Only the outer sides reach past the cell, for the soft edge; inner sides stop at the seam,
      // so that neighbours do not overlap.
      const Rect own = Rect{Vec2(x == 0 ? -1 : 0, y == 0 ? -1 : 0), Vec2(x == 2 ? 2 : 1, y == 2 ? 2 : 1)};
      AddPiece(sprite, cell(places), cell(edges), own.Intersection(FractionOf(cell(edges), visible)), toPixels, color,
               look);
    }
  }
}

void DrawList::AddTiled(Sprite sprite, const Rect& area, Vec2 tileSize, const Affine& world, Rgba color,
                        const Look& look) {
  if (!sprite || !(tileSize.x > 0 && tileSize.y > 0)) return Add(sprite, area, world, color, look);
  const Affine toPixels = WorldToPixels * world;
  // The clip is brought back into local units, so that only tiles in sight are visited.
  const Rect seen = area.Intersection(toPixels.Inverse().Apply(Clip));
  // With tiles 2 wide from 0 and 3 to 7 in sight, first is 1 and end is 4: tiles 1, 2 and 3.
  const Vec2 first = glm::floor((seen.Min - area.Min) / tileSize), end = glm::ceil((seen.Max - area.Min) / tileSize);
  // Counted in floats before the casts to int, and negated so that NaN is refused too. Beyond the
  // limit nothing is drawn.
  if (!HasArea(seen) || !((end.x - first.x) * (end.y - first.y) <= kMostTiles)) return;
  for (int y = int(first.y); y < int(end.y); ++y) {
    for (int x = int(first.x); x < int(end.x); ++x) {
      const Rect tile{area.Min + Vec2(x, y) * tileSize, area.Min + Vec2(x + 1, y + 1) * tileSize};
      // The last tiles are cut at the area's end: in an area 5 wide, the tile from 4 to 6 shows
      // its first half.
      AddPiece(sprite, kWhole, tile, kWhole.Intersection(FractionOf(tile, area)), toPixels, color, look);
    }
  }
}

// Shows `place` of the sprite's box on `area`, as far as the fraction `visible` of both.
void DrawList::AddPiece(Sprite sprite, const Rect& place, const Rect& area, const Rect& visible, const Affine& toPixels,
                        Rgba color, const Look& look) {
  const SpriteInfo& info = sprite.Info();
  // An empty sprite goes on without a texture, but one whose page is absent draws nothing.
  if (sprite && !info.Page) return;
  const Rect ink = sprite ? info.Ink : kWhole;
  const Rect part = visible.Intersection(FractionOf(place, ink));
  if (!HasArea(part)) return;
  // Ink from 0.25 to 0.75 of the box, with all of it placed, puts the whole Uv on the middle half
  // of the area.
  AddQuad(info.Page, PartOf(info.Uv, FractionOf(ink, PartOf(place, part))), PartOf(area, part), toPixels, color, look);
}

void DrawList::AddQuad(const Texture* texture, const Rect& uv, const Rect& area, const Affine& toPixels, Rgba color,
                       const Look& look) {
  if (!(color.a > 0)) return;
  const Vertex shade = Shade(color, look);
  Vertex quad[] = {shade, shade, shade, shade};
  // The corners go round the rect from Min, and area and uv use the same order.
  for (int i = 0; i < 4; ++i) {
    const auto corner = [i](const Rect& rect) {
      return Vec2(i == 1 || i == 2 ? rect.Max.x : rect.Min.x, i >= 2 ? rect.Max.y : rect.Min.y);
    };
    quad[i].Position = toPixels.Apply(corner(area));
    quad[i].Uv = corner(uv);
  }
  polygons.Add(texture, quad, Clip);
}

void DrawList::AddPolygon(Sprite sprite, std::span<const Corner> corners, const Affine& world, const Look& look) {
  const SpriteInfo& info = sprite.Info();
  if (sprite && !info.Page) return;
  const Affine toPixels = WorldToPixels * world;
  polygon.clear();
  for (const Corner& corner : corners) {
    Vertex& vertex = polygon.emplace_back(Shade(corner.Color, look));
    vertex.Position = toPixels.Apply(corner.Position);
    // Holds the place in the box for now; the cut at the ink's edge needs it before it becomes a
    // place on the page.
    vertex.Uv = corner.Place;
  }
  if (sprite) {
    CutPolygon(polygon, &Vertex::Uv, info.Ink, scratch);
    for (Vertex& vertex : polygon) vertex.Uv = PointIn(info.Uv, FractionOf(info.Ink, vertex.Uv));
  }
  if (!polygon.empty()) polygons.Add(info.Page, polygon, Clip);
}

}  // namespace engine
