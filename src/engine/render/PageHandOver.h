#pragma once

#include <exception>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class Polygons;
struct Texture;

// What drawing a frame needs of the pages that the main thread changes, when the drawing runs on another thread: the
// rows of painted pages painted since they were last drawn, copied out. Collect() runs on the thread that composed the
// frame, before the hand-off, and also learns where each baked page is opaque the first time it is drawn, as the
// back-end's first loading of it would. The frame's polygons go across to be batched on the drawing thread, which so
// reads a page's `Opaque` only once it is known, and the main thread writes it only while unknown.
// The back-end that draws from it (GlDevice::DrawFrom) reads no field of a Texture that the main thread writes.
struct PageHandOver {
  struct Rows {
    const Texture* Page;
    int Top;        // of the rows within the page
    Bitmap Pixels;  // the page's width, as many rows as were painted
  };

  std::vector<Rows> Painted;  // one for each page that the frame draws and that was painted since it was last drawn

  // Takes over the painted rows of the pages that `polygons` draw, as the back-end would, and clears their record.
  void Collect(const Polygons& polygons);

 private:
  void Take(const Texture* page);                                       // painted rows
  static void Learn(const Texture* page, std::exception_ptr& failure);  // where a baked page is opaque
};

}  // namespace engine
