#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

// How a machine's picture swells under a beast and settles again, on real time.
namespace skarn {

Routine GrowTo(Ref<Node> picture, Vec2 size);
Routine ShrinkTo(Ref<Node> picture, Vec2 size);

}  // namespace skarn
