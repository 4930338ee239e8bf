#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Where a picture is wholly opaque, so that the batcher can leave out what opaque art hides and draw that art with no
// blending. One bit for each cell of 4 by 4 texels, a five-hundredth of the picture: the bake pads every sprite by
// that much with copies of its edge, so an opaque sprite's cells are opaque to its edges.
class OpaqueCells {
 public:
  static constexpr int kCell = 4;  // texels
  // How far past a sample point bilinear sampling reads: on the first level, and on the smallest, two below it. texels
  static constexpr float kSharpReach = 1, kMipmappedReach = 8;

  OpaqueCells() = default;
  explicit OpaqueCells(const Bitmap& picture);
  // Known, and opaque nowhere: for a picture that cannot be read. Making it takes no memory, so it cannot fail.
  static OpaqueCells Nowhere() noexcept;

  bool IsKnown() const { return words > 0; }
  // Whether every texel that sampling within `uv` (0 to 1 across the picture, its top row first) may read, as far as
  // `reach` texels beyond it, is opaque.
  bool Covers(const Rect& uv, float reach) const;
  // The middle of the first cell that is opaque white all through, where plain colour can sample a multiply of one
  // (0 to 1 across the picture); negative where there is none. Sampling reads no texel beyond its cell on any level
  // as long as every vertex of a polygon samples there, for then the polygon draws at its largest level.
  Vec2 WhitePoint() const { return whitePoint; }

 private:
  Vec2 texels{};
  Vec2 whitePoint{-1};
  int words = 0;                       // to a row of cells
  std::vector<std::uint64_t> isClear;  // row by row: a bit for each cell with a texel that is not opaque
};

}  // namespace engine
