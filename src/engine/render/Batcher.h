#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/OpaqueCells.h"

namespace engine {

struct Texture;

// What the sprite shader takes.
struct Vertex {
  Vec2 Position{};  // pixels, y up
  Vec2 Uv{};
  Rgba Multiply;
  Vec3 Add{};
  float Saturation = 1;
  float Cover = 1;  // how much of what lies behind is hidden: 0 blends additively
  float Solid = 0;  // 1 ignores the texture
};

// Up to this many texels a pixel, the sprite shader's level bias (-0.8) lands on the first level: log2 of it plus the
// bias is at most 0.5, less a margin for the rasteriser's rounder logarithm.
constexpr float kSharpestFootprint = 2.2f;

// The most texels that one pixel of the polygon spans along either axis of the screen, triangle by triangle as GL
// interpolates them. `texels` is the texture's size.
float FootprintOf(std::span<const Vertex> polygon, Vec2 texels);

// Cuts a convex polygon to where one attribute of its vertices lies within `clip`.
void CutPolygon(std::vector<Vertex>& polygon, Vec2 Vertex::*attribute, const Rect& clip, std::vector<Vertex>& scratch);

// Turns polygons given back to front into few draw calls. A polygon joins an earlier batch of its texture whenever
// nothing between the two touches it, which a coarse grid over the screen decides. Polygons that need the smaller
// levels of a mipmapped texture batch apart from those that do not, since a software rasteriser samples the latter
// far faster without mipmaps. So do large opaque polygons, which are drawn with no blending; an opaque rectangle that
// large also leaves out whatever lies wholly under it.
class Batcher {
 public:
  struct Batch {
    const Texture* Source = nullptr;  // null while it holds only plain colour
    bool NeedsMipmaps = false;        // some polygon spans more than kSharpestFootprint texels a pixel
    bool IsOpaque = false;            // every pixel it draws hides what lies behind
    int Effects = 0;                  // of the polygons it still draws, those with more to a look than a multiply
    int Tints = 0;                    // of those it still draws, those whose multiply is not plain white

    bool IsPlain() const { return Effects == 0; }
    bool IsUntinted() const { return Effects == 0 && Tints == 0; }  // it draws its texels as they are
    std::vector<std::uint32_t> Indices;
  };

  void Begin(Vec2 screenSize);
  // A convex polygon, cut to `clip` (pixels). A null texture is plain colour, which fits into any batch.
  void Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& clip);

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

 private:
  static constexpr int kColumns = 54, kRows = 96;
  // Smaller opaque polygons blend as the rest do, since a batch of their own would cost more than blending them.
  static constexpr float kCoveringShare = 1.0f / 32;  // of the screen

  // Where a polygon went, so that an opaque rectangle can take it out again.
  struct Placed {
    Rect Bounds;
    std::size_t Batch = 0, First = 0, Count = 0;  // of the batch's indices
    bool IsPlain = true, IsTinted = false;
  };

  bool Covers(const Texture* texture, bool needsMipmaps, std::span<const Vertex> polygon, const Rect& bounds) const;
  void HideUnder(const Rect& rectangle);
  std::size_t BatchFor(const Texture* texture, bool needsMipmaps, bool isOpaque, const Rect& bounds);

  Vec2 cellsPerPixel{};
  float coveringArea = 0;               // pixels
  std::vector<std::uint16_t> topBatch;  // per cell: the last batch that draws there
  std::vector<Vertex> vertices, cut, cutting;
  std::vector<Placed> placed;
  std::vector<Batch> batches;  // those from batchCount on only keep their memory
  std::size_t batchCount = 0;
};

// The polygons of a frame as they are given, back to front, for a Batcher to take later: so that batching may run
// on the thread that draws rather than on the one that composes.
class Polygons {
 public:
  void Begin(Vec2 screenSize);
  void Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& clip);
  // Begins `batcher` and gives it every polygon in order, as though they had been given to it directly.
  void BatchInto(Batcher& batcher) const;

  // The texture of each polygon in order, null for plain colour, with repeats.
  template <class Visit>
  void ForEachTexture(Visit visit) const {
    for (const Piece& piece : pieces) visit(piece.Source);
  }

 private:
  struct Piece {
    const Texture* Source = nullptr;
    Rect Clip;
    std::uint32_t First = 0, Count = 0;  // of the vertices
  };

  Vec2 screenSize{};
  std::vector<Vertex> vertices;
  std::vector<Piece> pieces;
};

}  // namespace engine
