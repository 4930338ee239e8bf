#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/OpaqueCells.h"

namespace engine {

// Where a texture's pixels come from. The back-end loads it when it is first drawn and drops it after long disuse, so
// a Texture must outlive all drawing.
struct Texture {
  std::string File;  // a PNG, or empty for a texture painted at run time
  Vec2 FileSize{};   // pixels of the PNG, as the bake recorded them
  Bitmap Painted;
  // Rows of `Painted` that the back-end has yet to take. Where drawing has a thread of its own, these are only touched
  // on the main thread, and the rows go across in a PageHandOver; `Opaque` is written there only while unknown, before
  // any frame that draws the page goes across to be batched.
  mutable int ChangedTop = 0, ChangedBottom = 0;
  mutable OpaqueCells Opaque;  // of a baked page, known once the back-end has first loaded it

  // Baked pages carry smaller levels for art drawn below its baked size; painted ones are drawn at their own size.
  bool HasMipmaps() const { return !File.empty(); }
  Vec2 Size() const { return File.empty() ? Vec2(Painted.Width, Painted.Height) : FileSize; }
};

}  // namespace engine
