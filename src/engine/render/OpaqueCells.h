#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Where a picture is wholly opaque, so that the batcher can leave out what opaque art hides and draw that art with no
// blending. One bit a texel, a thirty-second of the picture: sprites lie on the page to the texel, so coarser cells
// would miss the edges of most.
class OpaqueCells {
 public:
  // How far past a sample point bilinear sampling reads: on the first level, and on the smallest, two below it. texels
  static constexpr float kSharpReach = 1, kMipmappedReach = 8;

  OpaqueCells() = default;
  explicit OpaqueCells(const Bitmap& picture);

  bool IsKnown() const { return words > 0; }
  // Whether every texel that sampling within `uv` (0 to 1 across the picture, its top row first) may read, as far as
  // `reach` texels beyond it, is opaque.
  bool Covers(const Rect& uv, float reach) const;

 private:
  Vec2 texels{};
  int words = 0;                       // to a row
  std::vector<std::uint64_t> isClear;  // row by row: a bit for each texel that is not opaque
};

}  // namespace engine
