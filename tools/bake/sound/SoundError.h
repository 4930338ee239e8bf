#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace bake {

struct SoundPlace {
  std::string File;
  int Line = 1;
};

// A mistake in a recipe or a tune, with the place to mend it.
struct SoundError : std::runtime_error {
  SoundError(SoundPlace place, const std::string& message) : std::runtime_error(message), Place(std::move(place)) {}
  SoundPlace Place;
};

}  // namespace bake
