#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// How much of a JSON text the game is willing to make a tree of. Trees are copied, compared, decoded and written
// recursively, so a text nested deeper than the stack allows would end the program wherever it is next touched.
struct JsonBounds {
  std::size_t Bytes = std::size_t(4) << 20;
  int Depth = 32;  // arrays and objects within one another; a bare number or text is at depth 0
};

// Throws a std::runtime_error when `text` is longer or nests deeper than `bounds`. One pass, and it allocates
// nothing: brackets inside texts are skipped as the JSON grammar does, so a valid text is measured exactly.
void CheckJsonBounds(std::string_view text, JsonBounds bounds = {});

// Parses only a text within `bounds`; throws otherwise, as the parse throws on a text that is no JSON.
template <class Json>
Json ParseBoundedJson(std::string_view text, JsonBounds bounds = {}) {
  CheckJsonBounds(text, bounds);
  return Json::parse(text);
}

}  // namespace engine
