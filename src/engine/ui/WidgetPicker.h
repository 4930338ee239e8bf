#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;

// The frontmost widget that catches a finger at a point of the screen, or null. Its nearest Raycaster must be
// enabled, its canvas's camera must be on, and no Clipper may cut the point off. It walks the whole tree.
Node* PickWidget(Vec2 screen);

// Whether the node's rectangle stops the finger, given all that.
bool CatchesFinger(const Node& node);

}  // namespace engine
