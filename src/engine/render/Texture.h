#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// Where a texture's pixels come from. The back-end loads it when it is first drawn and drops it after long disuse, so
// a Texture must outlive all drawing.
struct Texture {
  std::string File;  // a PNG, or empty for a texture painted at run time
  Bitmap Painted;
  mutable int ChangedTop = 0, ChangedBottom = 0;  // rows of `Painted` that the back-end has yet to take
};

}  // namespace engine
