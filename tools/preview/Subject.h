#pragma once

#include <string>
#include <vector>

#include "preview/Options.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace preview {

// The names with each * expanded.
std::vector<std::string> ExpandNames(const std::vector<std::string>& names);

// Puts a template, rig or sprite into the world, without the components that would need the running game.
engine::Node& Stage(engine::Engine& engine, const std::string& name, const Options& options);

void Advance(engine::Engine& engine, float seconds);

}  // namespace preview
