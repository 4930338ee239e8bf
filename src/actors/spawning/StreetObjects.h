#pragma once

#include "app/Prelude.h"

namespace engine {
class Node;
}

namespace skarn {

// What troops and props have in common as small things that stand in the street.

// Puts `thing` at scale 10 on the lane, `height` above it, and sorts its body among those of the other lanes.
void PlaceOnLane(Node& thing, Node& body, float x, int lane, float height = 0);

// Shows a random heap on the node's SpriteView.
void ShowRubble(Node& debris);

}  // namespace skarn
