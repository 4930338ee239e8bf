#pragma once

namespace engine {}

// The game speaks the engine's vocabulary without a prefix.
namespace skarn {
using namespace engine;
}
