/*
 * Clips convex polygons and gathers them into batches without changing what covers what.
 * Batcher::Begin sizes the grid and must come before the first Add. Add cuts a polygon, judges
 * whether it hides what lies behind, takes out what a large opaque rectangle buries, has BatchFor
 * choose a batch, and appends the triangles. The indices of all batches point into one shared list
 * of vertices. Polygons merely records such calls, and BatchInto replays them in the same order.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Add, Saturation, Cover and Solid are not blended but kept from the first vertex.
Vertex Between(Vertex from, const Vertex& to, float t) {
  from.Position = Lerp(from.Position, to.Position, t);
  from.Uv = Lerp(from.Uv, to.Uv, t);
  from.Multiply = Lerp(from.Multiply, to.Multiply, t);
  return from;
}

// Whether a texel times the multiply is the whole look. Without a texture it never is, which is
// why Add first tries to lend plain colour a page.
bool IsPlain(const Texture* texture, std::span<const Vertex> polygon) {
  return texture && std::ranges::all_of(polygon, [](const Vertex& vertex) {
           const Rgba& tint = vertex.Multiply;
           return vertex.Saturation == 1 && vertex.Add == Vec3(0) && vertex.Cover == 1 && tint.r >= 0 && tint.g >= 0 &&
                  tint.b >= 0;
         });
}

bool IsTinted(std::span<const Vertex> polygon) {
  return std::ranges::any_of(polygon, [](const Vertex& vertex) { return vertex.Multiply != Rgba::White(); });
}

// Whether a convex polygon fills its bounds: it has a corner in each of theirs.
bool IsRectangle(std::span<const Vertex> polygon, const Rect& bounds) {
  if (polygon.size() != 4) return false;
  unsigned corners = 0;
  for (const Vertex& vertex : polygon) {
    const Vec2 at = vertex.Position;
    if ((at.x != bounds.Min.x && at.x != bounds.Max.x) || (at.y != bounds.Min.y && at.y != bounds.Max.y)) return false;
    // One bit for each corner: maximum x with minimum y sets bit 1. A corner that comes twice
    // leaves another bit unset, so the test below fails.
    corners |= 1u << ((at.x == bounds.Max.x ? 1 : 0) + (at.y == bounds.Max.y ? 2 : 0));
  }
  return corners == 0b1111;
}

}  // namespace

float FootprintOf(std::span<const Vertex> polygon, Vec2 texels) {
  float most = 0;
  const Vertex& first = polygon[0];
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i - 1].Position - first.Position, q = polygon[i].Position - first.Position;
    const Vec2 u = (polygon[i - 1].Uv - first.Uv) * texels, v = (polygon[i].Uv - first.Uv) * texels;
    const float area = p.x * q.y - p.y * q.x;
    if (area == 0) continue;  // covers no pixel
    // Solves for the change in texels per pixel from two edges. Edges of (10, 0) and (0, 10)
    // pixels that span (20, 0) and (0, 20) texels have an area term of 100 and give (2, 0) and (0,
    // 2), a footprint of 2.
    const Vec2 alongX = (u * q.y - v * p.y) / area, alongY = (v * p.x - u * q.x) / area;
    most = std::max({most, Length(alongX), Length(alongY)});
  }
  return most;
}

// Clips against one side at a time: both minimums, then both maximums. Each pass reads polygon,
// fills scratch and swaps them, so the result ends up in polygon. It may be empty, and further
// passes then do nothing.
void CutPolygon(std::vector<Vertex>& polygon, Vec2 Vertex::*attribute, const Rect& clip, std::vector<Vertex>& scratch) {
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const auto depthInside = [&](const Vertex& vertex) {
      return side < 2 ? (vertex.*attribute)[axis] - clip.Min[axis] : clip.Max[axis] - (vertex.*attribute)[axis];
    };
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
      const float a = depthInside(from), b = depthInside(to);
      if (a >= 0) scratch.push_back(from);
      // The depths have different signs here, so a - b is never 0. With 3 inside and 1 outside the
      // cut lies at 3 / 4 of the way.
      if ((a >= 0) != (b >= 0)) scratch.push_back(Between(from, to, a / (a - b)));
    }
    std::swap(polygon, scratch);
  }
}

void Batcher::Begin(Vec2 screenSize) {
  cellsPerPixel = Vec2(kColumns, kRows) / screenSize;
  topBatch.assign(kColumns * kRows, 0);
  vertices.clear();
  coveringArea = screenSize.x * screenSize.y * kCoveringShare;
  // Batches are emptied rather than destroyed, so their index lists keep their memory for the next
  // frame.
  for (Batch& batch : batches) {
    batch.Source = nullptr;
    batch.NeedsMipmaps = batch.IsOpaque = false;
    batch.Effects = batch.Tints = 0;
    batch.Indices.clear();
  }
  batchCount = 0;
  placed.clear();
}

void Batcher::Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& clip) {
  Rect bounds{polygon[0].Position, polygon[0].Position};
  for (const Vertex& vertex : polygon) {
    // The sum is infinite or NaN as soon as either coordinate is, and such a polygon is dropped
    // whole.
    if (!std::isfinite(vertex.Position.x + vertex.Position.y)) return;
    bounds = bounds.Including({vertex.Position, vertex.Position});
  }
  if (!bounds.Overlaps(clip)) return;
  if (!clip.Contains(bounds.Min) || !clip.Contains(bounds.Max)) {
    cut.assign(polygon.begin(), polygon.end());
    CutPolygon(cut, &Vertex::Position, clip, cutting);
    // From here on the span views the member buffer, which must stay untouched until the vertices
    // are copied below.
    polygon = cut;
    bounds = bounds.Intersection(clip);
  }
  if (polygon.size() < 3 || bounds.Width() <= 0 || bounds.Height() <= 0) return;

  const bool needsMipmaps =
      texture && texture->HasMipmaps() && FootprintOf(polygon, texture->Size()) > kSharpestFootprint;
  const bool isOpaque = Covers(texture, needsMipmaps, polygon, bounds);
  // Everything placed so far lies behind this polygon. It must not be in the list itself yet, or
  // it would hide itself.
  if (isOpaque && IsRectangle(polygon, bounds)) HideUnder(bounds);
  const std::size_t index = BatchFor(texture, needsMipmaps, isOpaque, bounds);
  // Plain colour in a batch of art multiplies a white texel of its page, so that the batch keeps to a shorter shader.
  const Texture* source = batches[index].Source;
  // A negative point means there is no white texel to use: the polygon keeps its own Uv and, if it
  // has no texture, is drawn through Solid.
  const Vec2 white = texture || !source ? Vec2(-1) : source->Opaque.WhitePoint();
  if (!texture && white.x >= 0) texture = source;
  // Must follow the swap of texture above, since plain colour that borrowed a page counts as
  // plain.
  const bool isPlain = IsPlain(texture, polygon);
  const bool isTinted = IsTinted(polygon);
  batches[index].Effects += isPlain ? 0 : 1;
  batches[index].Tints += isTinted ? 1 : 0;
  std::vector<std::uint32_t>& indices = batches[index].Indices;
  // Written a field and an index at a time: a value built whole on the stack and copied out at once is read back
  // before its pieces have reached the cache, which stalls the processor.
  Placed& place = placed.emplace_back();
  place.Bounds = bounds;
  place.Batch = index;
  place.First = indices.size();
  // A fan of n corners has n - 2 triangles, so 5 corners take 9 indices.
  place.Count = (polygon.size() - 2) * 3;
  place.IsPlain = isPlain;
  place.IsTinted = isTinted;
  const auto first = std::uint32_t(vertices.size());
  for (const Vertex& vertex : polygon) {
    Vertex& added = vertices.emplace_back(vertex);
    added.Solid = texture ? 0 : 1;
    if (white.x >= 0) added.Uv = white;
  }
  // Every triangle shares the first corner: vertices 7 to 10 give 7 8 9 and 7 9 10.
  for (std::uint32_t i = first + 2; i < vertices.size(); ++i) {
    indices.push_back(first);
    indices.push_back(i - 1);
    indices.push_back(i);
  }
}

// Plain colour ignores the texture; art must be opaque wherever sampling may read, at any level.
bool Batcher::Covers(const Texture* texture, bool needsMipmaps, std::span<const Vertex> polygon,
                     const Rect& bounds) const {
  if (bounds.Width() * bounds.Height() < coveringArea) return false;
  Rect uv{polygon[0].Uv, polygon[0].Uv};
  for (const Vertex& vertex : polygon) {
    // Written as a negated test so that a NaN also counts as not opaque.
    if (!(vertex.Multiply.a >= 1 && vertex.Cover >= 1)) return false;
    uv = uv.Including({vertex.Uv, vertex.Uv});
  }
  return !texture || texture->Opaque.Covers(uv, needsMipmaps ? OpaqueCells::kMipmappedReach : OpaqueCells::kSharpReach);
}

// Its triangles stay, drawing nothing, so that the other polygons of their batches keep their places.
void Batcher::HideUnder(const Rect& rectangle) {
  for (Placed& hidden : placed) {
    if (hidden.Count == 0 || !rectangle.Contains(hidden.Bounds.Min) || !rectangle.Contains(hidden.Bounds.Max)) continue;
    Batch& batch = batches[hidden.Batch];
    const auto start = batch.Indices.begin() + std::ptrdiff_t(hidden.First);
    // With all three indices equal a triangle has no area.
    std::fill_n(start, hidden.Count, *start);
    // Marks it as taken out, so that a later rectangle doesn't subtract it from the counts again.
    hidden.Count = 0;
    batch.Effects -= hidden.IsPlain ? 0 : 1;
    batch.Tints -= hidden.IsTinted ? 1 : 0;
  }
}

std::size_t Batcher::BatchFor(const Texture* texture, bool needsMipmaps, bool isOpaque, const Rect& bounds) {
  const auto cell = [&](Vec2 point) {
    point *= cellsPerPixel;
    // On a screen 1080 wide a cell is 20 pixels, so x = 250 falls in column 12. The limits keep
    // the far edge of the screen in the last cell.
    return glm::ivec2(Clamp(point.x, 0.0f, kColumns - 1.0f), Clamp(point.y, 0.0f, kRows - 1.0f));
  };
  const glm::ivec2 low = cell(bounds.Min), high = cell(bounds.Max);
  // The search starts at the latest batch that touches any of these cells, because an earlier one
  // would put the polygon beneath what it should cover. If the cells hold 2 and 4, batch 3 is not
  // considered.
  std::uint16_t index = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) index = std::max(index, topBatch[y * kColumns + x]);
  }
  const auto fits = [&](const Batch& batch) {
    if (batch.IsOpaque != isOpaque) return false;
    // Plain colour joins whatever is there, and a batch without a source takes on the first
    // texture that comes.
    return !texture || !batch.Source || (batch.Source == texture && batch.NeedsMipmaps == needsMipmaps);
  };
  while (index < batchCount && !fits(batches[index])) ++index;
  if (index == batchCount) {
    // Takes up a batch left from an earlier frame if there is one, already emptied by Begin.
    if (++batchCount > batches.size()) batches.emplace_back();
    batches[index].IsOpaque = isOpaque;
  }
  // The index is at least as large as what these cells held, so a cell's value never falls within
  // a frame.
  for (int y = low.y; y <= high.y; ++y) std::fill_n(&topBatch[y * kColumns + low.x], high.x - low.x + 1, index);
  if (texture) {
    batches[index].Source = texture;
    batches[index].NeedsMipmaps = needsMipmaps;
  }
  return index;
}

void Polygons::Begin(Vec2 size) {
  screenSize = size;
  vertices.clear();
  pieces.clear();
}

void Polygons::Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& clip) {
  // Written a field at a time, for the reason that Batcher::Add gives.
  Piece& piece = pieces.emplace_back();
  piece.Source = texture;
  piece.Clip = clip;
  // An offset rather than a pointer, as the list may move when it grows. It has to be read before
  // the insert below.
  piece.First = std::uint32_t(vertices.size());
  piece.Count = std::uint32_t(polygon.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
}

void Polygons::BatchInto(Batcher& batcher) const {
  batcher.Begin(screenSize);
  const std::span<const Vertex> all = vertices;
  for (const Piece& piece : pieces) batcher.Add(piece.Source, all.subspan(piece.First, piece.Count), piece.Clip);
}

}  // namespace engine
