#pragma once

#include <string>

#include "engine/core/Random.h"

namespace engine {

// A different seed at every call, so that --gtest_repeat goes on to new cases and a failing one can be found again.
inline RandomStream NextChance() {
  static std::uint64_t seed = 0;
  return RandomStream(++seed);
}

// The text cut short, with a bit flipped, with a stretch gone, or with one of its numbers replaced by a wild value.
inline std::string Damaged(std::string text, RandomStream& chance) {
  static constexpr const char* kWildValues[] = {
      "0",   "-1",  "7",    "2500", "2147483647", "-2147483648", "99999999999", "1e38", "1e308",
      "0.5", "nan", "null", "true", "\"x\"",      "[]",          "{}",          ""};
  const auto place = std::size_t(chance.Range(0, int(text.size())));
  switch (chance.Range(0, 10)) {
    case 0: return text.substr(0, place);
    case 1: text[place] = char(text[place] ^ (1 << chance.Range(0, 8))); return text;
    case 2: return text.erase(place, std::size_t(chance.Range(1, 200)));
    default: break;
  }
  constexpr char kDigits[] = "0123456789.";
  const std::size_t digit = text.find_first_of(kDigits, place);
  if (digit == std::string::npos) return text.substr(0, place);
  const std::size_t first = text.find_last_not_of(kDigits, digit) + 1, end = text.find_first_not_of(kDigits, digit);
  return text.replace(first, end - first, kWildValues[chance.Range(0, int(std::size(kWildValues)))]);
}

}  // namespace engine
