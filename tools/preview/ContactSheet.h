#pragma once

#include "engine/render/Bitmap.h"
#include "preview/Options.h"

namespace engine {
class Engine;
}

namespace preview {

// A grid with a captioned cell for each frame of each name.
engine::Bitmap DrawContactSheet(engine::Engine& engine, const Options& options);

}  // namespace preview
