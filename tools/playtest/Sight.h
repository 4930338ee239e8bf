#pragma once

// What a player would see on the screen, and where a finger would reach it. All places are in screen space.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace playtest {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The active nodes that a path names, in tree order. In "A/B", B lies anywhere below A. A name may end in * to match
// any rest, and in [n] to take only the nth match, from 1.
std::vector<Node*> FindActive(std::string_view path);
Node* FindVisible(std::string_view path);
Node* FindTouchable(std::string_view path);
// These fail with the reason.
Node& RequireVisible(std::string_view path);
Node& RequireTouchable(std::string_view path);

// The part of a node that its camera shows and no clipper cuts off. A node with no box, collider or picture of its
// own covers what its children do.
std::optional<Rect> VisibleArea(const Node& node);
Rect UnclippedArea(const Node& widget);

// A place, the middle if possible, where a press reaches the node and nothing else takes it.
std::optional<Vec2> TouchPoint(const Node& node);

// Of the label or world text on the node itself, without its colour marks; empty when there is none to read.
std::string TextOf(const Node& node);
std::vector<std::string> VisibleTextsBelow(const Node& node);

// Every visible text and every node that a finger can reach, one a line.
std::string DescribeScreen();

// Scripts count y downwards, as a screenshot does. The conversion is its own inverse.
Vec2 FlipY(Vec2 point);

}  // namespace playtest
