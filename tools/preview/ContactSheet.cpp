/*
 * Draws every frame of every name into one list and turns it into a bitmap at the end. Each name
 * is staged twice: Extent runs through its frames to measure them, then DrawContactSheet runs
 * through them again to draw them at the scale found. ForEachFrame is the path for both passes, so
 * they see the same frame times. Pixel coordinates have y pointing up, so the first row has the
 * highest y.
 */
#include "preview/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "preview/Subject.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kCaptionHeight = 18, kFilledShare = 0.92f;
constexpr Rect kEverywhere{Vec2(-1e5f), Vec2(1e5f)};

// The frames divide Seconds into equal parts and the last one falls short of its end: 4 frames
// over 1 second are taken at 0, 0.25, 0.5 and 0.75.
float TimeOf(int frame, const Options& options) { return options.Seconds * float(frame) / float(options.Frames); }

// Stage has already advanced to Start, so the first frame is shown as it stands and only later
// ones advance by one interval. The entries are valid for the callback's use while the stage still
// exists.
template <class Show>
void ForEachFrame(Engine& engine, const std::string& name, const Options& options, Show show) {
  Node& stage = Stage(engine, name, options);
  DrawOrder order;
  for (int frame = 0; frame < options.Frames; ++frame) {
    if (frame > 0) Advance(engine, TimeOf(1, options));
    show(frame, order.Collect(stage));
  }
  stage.SetActive(false);
  stage.Destroy();
}

// Of all that is drawn in any frame, in the world.
Rect Extent(Engine& engine, const std::string& name, const Options& options) {
  Polygons polygons;
  polygons.Begin(Vec2(1));
  DrawList list(polygons, true);
  ForEachFrame(engine, name, options, [&](int, const auto& entries) {
    for (const DrawOrder::Entry& entry : entries) entry.Draw(list, kEverywhere);
  });
  Batcher batcher;
  polygons.BatchInto(batcher);
  // With nothing drawn there is no first vertex to start from, and the caller divides by the
  // larger side, so a rect with some size is returned.
  if (batcher.Vertices().empty()) return Rect::Around({}, Vec2(1));
  // Starting at a vertex and not at the origin keeps a subject that lies far from the origin from
  // being measured with the gap.
  Rect extent = Rect::Around(batcher.Vertices().front().Position, {});
  for (const Vertex& vertex : batcher.Vertices()) extent = extent.Including(Rect::Around(vertex.Position, {}));
  return extent;
}

// The previous cell left its world transform in the list, so it is reset here for the background
// and caption, which are placed in pixels. The caller must set the transform for the picture
// afterwards.
void DrawFrame(DrawList& list, const Rect& cell, const std::string& caption, Rgba background) {
  list.WorldToPixels = {};
  list.Clip = cell;
  // One pixel less on each side leaves a gap of two between neighbouring cells.
  list.Add({}, {cell.Min + 1.0f, cell.Max - 1.0f}, {}, background, {});
  const Rect box{cell.Min, {cell.Max.x, cell.Min.y + kCaptionHeight}};
  TextLayout text;
  text.Set(caption, {.FontSize = 11, .Outline = 1.5f}, box.Size());
  text.Draw(list, box, {}, Rgba::White(), {});
}

}  // namespace

Bitmap DrawContactSheet(Engine& engine, const Options& options) {
  const std::vector<std::string> names = ExpandNames(options.Names);
  const int count = int(names.size()) * options.Frames;
  // Several frames get a row of up to 8; single pictures get a grid wider than tall. Ten names
  // give ceil(sqrt(15)) = 4 columns, and so 3 rows.
  const int fitting = options.Frames > 1 ? std::min(options.Frames, 8) : int(std::ceil(std::sqrt(count * 1.5)));
  const int columns = std::min(count, options.Columns > 0 ? options.Columns : fitting);
  const Vec2 cellSize(options.Cell, options.Cell + kCaptionHeight);
  const Vec2 size = cellSize * Vec2(columns, (count + columns - 1) / columns);

  Polygons polygons;
  polygons.Begin(size);
  DrawList list(polygons, true);
  int index = 0;
  for (const std::string& name : names) {
    const Rect extent = Extent(engine, name, options);
    // The longer side decides: an extent of 2 by 4 units in a cell of 256 gives 0.92 * 256 / 4 =
    // 58.88 pixels per unit. One extent for all frames keeps the scale steady over time.
    const float fitted = kFilledShare * float(options.Cell) / std::max(extent.Width(), extent.Height());
    const float scale = options.Scale > 0 ? options.Scale : fitted;
    ForEachFrame(engine, name, options, [&](int frame, const auto& entries) {
      const auto row = index / columns;
      const Vec2 corner(cellSize.x * float(index % columns), size.y - cellSize.y * float(row + 1));
      const Rect picture{corner + Vec2(0, kCaptionHeight), corner + cellSize};
      const std::string caption = frame == 0 ? name : fmt::format("{:.2f} s", options.Start + TimeOf(frame, options));
      DrawFrame(list, {corner, picture.Max}, caption, options.Background);
      // Scales about the world origin, then shifts so that the centre of the extent lands on the
      // centre of the picture.
      list.WorldToPixels = Affine::From(Vec3(picture.Center() - extent.Center() * scale, 0), 0, Vec3(scale));
      for (const DrawOrder::Entry& entry : entries) entry.Draw(list, picture);
      // Counts on across names, so a name starts in the next free cell and not on a new row.
      ++index;
    });
  }
  Batcher batcher;
  polygons.BatchInto(batcher);
  return Screenshot::Of(batcher, int(size.x), int(size.y));
}

}  // namespace preview
