/*
 * Scans a text once, counting open brackets outside quoted texts, and throws as soon as a bound is
 * broken.
 */
#include "engine/resource/JsonBounds.h"

#include <stdexcept>
#include <string>

namespace engine {

void CheckJsonBounds(std::string_view text, JsonBounds bounds) {
  if (text.size() > bounds.Bytes) {
    throw std::runtime_error("a JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                             std::to_string(bounds.Bytes));
  }
  // Only the count matters here: a '[' closed by '}' or an unclosed quote passes, and is left to
  // the parser.
  int depth = 0;
  bool inText = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inText) {
      if (c == '\\') {
        ++at;  // an escaped quote or backslash ends nothing
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // "[[1]]" reaches 2; with a Depth of 32, the 33rd open bracket throws.
      if (++depth > bounds.Depth) {
        throw std::runtime_error("a JSON text nests deeper than " + std::to_string(bounds.Depth) + " levels");
      }
    } else if (c == ']' || c == '}') {
      if (--depth < 0) throw std::runtime_error("a JSON text closes more than it opens");
    }
  }
}

}  // namespace engine
