#pragma once

#include <memory>
#include <vector>

namespace skarn {

class UIScenario;

// A new object of every episode, in the order they are played.
std::vector<std::unique_ptr<UIScenario>> MakeEpisodes();

}  // namespace skarn
