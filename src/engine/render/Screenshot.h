#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Batcher;

// Pictures with no window. The first one opens an off-screen GL context; they throw when there is none.
class Screenshot {
 public:
  static Bitmap Take(float scale = 1);  // of the screen, 540 x 960 at scale 1
  static void Save(const std::string& pngFile, float scale = 1);
  static Bitmap Of(const Batcher& batcher, int width, int height);
  static std::size_t TextureBytes();  // held by that context
};

}  // namespace engine
