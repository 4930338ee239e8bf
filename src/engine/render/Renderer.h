#pragma once

#include <utility>

#include "engine/render/Batcher.h"
#include "engine/render/DrawOrder.h"

namespace engine {

// Turns the world, as its cameras and overlay canvases show it, into polygons and those into batches. It needs no GL.
class Renderer {
 public:
  // The result holds until the next call. Each of its batches is one draw call.
  const Batcher& Compose(Vec2 pixelSize, bool isStill = true);
  // The polygons alone, for batching elsewhere; they hold until the next call.
  const Polygons& Record(Vec2 pixelSize, bool isStill = true);
  int CountDrawCalls();  // of the world as it stands
  // Gives the last polygons away for `other`, whose memory the next call reuses: so another thread may batch and draw
  // them.
  void Trade(Polygons& other) { std::swap(polygons, other); }

 private:
  DrawOrder order;
  Polygons polygons;
  Batcher batcher;
};

}  // namespace engine
