#pragma once

#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Where a Drawable puts its quads, in order. An empty sprite draws plain white. Areas and corners are in the local
// units that `world` places.
class DrawList {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  struct Corner {
    Vec2 Position{};
    Vec2 Place{};  // in the sprite's box: 0..1, y up
    Rgba Color;
  };

  // A still is a lone picture, with no frame before it to compare with.
  DrawList(Polygons& polygons, bool isStill) : IsStill(isStill), polygons(polygons) {}

  const bool IsStill;
  Affine WorldToPixels;
  Rect Clip;  // in pixels

  // Stretches the sprite's whole box over `area`. `shown` is the fraction of the area that is drawn.
  void Add(Sprite sprite, const Rect& area, const Affine& world, Rgba color, const Look& look,
           const Rect& shown = kWhole);
  // Keeps the sprite's borders at `scale` times their size in lobby-canvas units, less where the area is too small.
  void AddSliced(Sprite sprite, const Rect& area, float scale, const Affine& world, Rgba color, const Look& look,
                 const Rect& shown = kWhole);
  // Repeats the sprite from the lower left corner.
  void AddTiled(Sprite sprite, const Rect& area, Vec2 tileSize, const Affine& world, Rgba color, const Look& look);
  // Any convex shape: a wedge of a radial fill, a piece of a ribbon.
  void AddPolygon(Sprite sprite, std::span<const Corner> corners, const Affine& world, const Look& look);
  // A piece of any texture, placed straight in pixels.
  void AddQuad(const Texture* texture, const Rect& uv, const Rect& area, const Affine& toPixels, Rgba color,
               const Look& look);

 private:
  void AddPiece(Sprite sprite, const Rect& place, const Rect& area, const Rect& visible, const Affine& toPixels,
                Rgba color, const Look& look);

  Polygons& polygons;
  std::vector<Vertex> polygon, scratch;
};

}  // namespace engine
