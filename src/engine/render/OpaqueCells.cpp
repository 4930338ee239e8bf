/*
 * Marks the cells of a picture that hold a texel short of full alpha, then answers from those bits
 * without the picture. The constructor marks first, so that the search for a white cell can pass
 * over marked ones cheaply. One clear texel marks its whole cell, so Covers may refuse an area
 * that is opaque but does not accept one that is not.
 */
#include "engine/render/OpaqueCells.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

// Both divisions round up, so partial cells at the right and bottom get bits too: 1030 texels make
// 258 cells, in 5 words a row.
OpaqueCells::OpaqueCells(const Bitmap& picture)
    : texels(picture.Width, picture.Height),
      words(((picture.Width + kCell - 1) / kCell + 63) / 64),
      isClear(std::size_t(words) * ((picture.Height + kCell - 1) / kCell), 0) {
  for (int y = 0; y < picture.Height; ++y) {
    std::uint64_t* row = &isClear[std::size_t(y / kCell) * words];
    for (int x = 0; x < picture.Width; ++x) {
      if (picture.At(x, y).a != 255) row[x / kCell / 64] |= std::uint64_t(1) << (x / kCell % 64);
    }
  }
  const auto isWhite = [&](int left, int top) {
    for (int y = top; y < top + kCell; ++y) {
      for (int x = left; x < left + kCell; ++x) {
        if (picture.At(x, y) != Pixel{255, 255, 255, 255}) return false;
      }
    }
    return true;
  };
  // Partial cells at the edges are left out, as isWhite reads a full 4 by 4 texels.
  for (int top = 0; top + kCell <= picture.Height; top += kCell) {
    for (int left = 0; left + kCell <= picture.Width; left += kCell) {
      const bool isOpaque = !(isClear[std::size_t(top / kCell) * words + left / kCell / 64] >> (left / kCell % 64) & 1);
      if (isOpaque && isWhite(left, top)) {
        whitePoint = (Vec2(left, top) + kCell / 2.0f) / texels;
        return;
      }
    }
  }
}

OpaqueCells OpaqueCells::Nowhere() noexcept {
  OpaqueCells cells;
  // A row length above 0 makes it known, while the empty isClear makes Covers refuse.
  cells.words = 1;
  return cells;
}

bool OpaqueCells::Covers(const Rect& uv, float reach) const {
  if (!IsKnown() || isClear.empty()) return false;
  // A sprite's Uv has its larger y in Min, hence the sorting.
  const Vec2 low = glm::min(uv.Min, uv.Max) * texels - reach, high = glm::max(uv.Min, uv.Max) * texels + reach;
  // Put as a negation so that NaN is refused as well, before the casts to int.
  if (!(low.x >= 0 && low.y >= 0 && high.x <= texels.x && high.y <= texels.y)) return false;
  // Texel i spans i to i + 1, so these take the cells of every texel that the span touches.
  const int left = int(low.x) / kCell, right = (std::min(int(std::ceil(high.x)), int(texels.x)) - 1) / kCell;
  const int top = int(low.y) / kCell, bottom = (std::min(int(std::ceil(high.y)), int(texels.y)) - 1) / kCell;
  for (int y = top; y <= bottom; ++y) {
    const std::uint64_t* row = &isClear[std::size_t(y) * words];
    for (int word = left / 64; word <= right / 64; ++word) {
      const int from = std::max(left - word * 64, 0), to = std::min(right - word * 64, 63);
      // Bits `from` to `to` of this word: cells 70 to 75 are bits 6 to 11 of word 1.
      const std::uint64_t mask = (~std::uint64_t(0) >> (63 - to)) & (~std::uint64_t(0) << from);
      if (row[word] & mask) return false;
    }
  }
  return true;
}

}  // namespace engine
