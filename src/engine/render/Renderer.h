#pragma once

#include <utility>

#include "engine/render/Batcher.h"
#include "engine/render/DrawOrder.h"

namespace engine {

// Turns the world, as its cameras and overlay canvases show it, into batches. It needs no GL.
class Renderer {
 public:
  // The result holds until the next call. Each of its batches is one draw call.
  const Batcher& Compose(Vec2 pixelSize, bool isStill = true);
  int CountDrawCalls();  // of the world as it stands
  // Gives the last result away for `other`, whose memory the next Compose reuses: so another thread may draw it.
  void Trade(Batcher& other) { std::swap(batcher, other); }

 private:
  DrawOrder order;
  Batcher batcher;
};

}  // namespace engine
