#pragma once

#include <string>

namespace playtest {

// A comparison with one value of a JSON record. The key is a path such as "Beasts.0.Level"; a last step "length"
// counts a list or a map. Numbers compare as numbers, even when stored as text.
struct SaveCheck {
  std::string Key, Operator, Expected;  // == != < <= > >= contains

  std::string ValueIn(const std::string& json) const;  // fails on a key that is not there
  bool Accepts(const std::string& value) const;
};

}  // namespace playtest
