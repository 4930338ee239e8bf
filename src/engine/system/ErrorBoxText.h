#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an error box shows of a reason, so that the box and its button stay on a screen of 640 x 480 whatever the
// reason names: lines of at most 60 characters, broken between words, or after a slash within a path; a word of more
// than 100, such as a deep path, shortened in its middle; and no more than 12 lines. The terminal gets it whole.
std::string FitForErrorBox(std::string_view reason);

}  // namespace engine
