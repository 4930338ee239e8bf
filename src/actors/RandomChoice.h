#pragma once

#include "app/Prelude.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"

#include <string>

namespace skarn {

// One element, each as likely as the next. Fails on an empty list.
template <class List>
const auto& PickOne(const List& list) {
  if (list.empty()) Fail("there is nothing to pick from");
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

// One of the recorded takes of a sound: `stem` followed by a number from 1 to `takes`.
inline std::string PickTake(const char* stem, int takes) { return stem + std::to_string(Random::Range(1, takes + 1)); }

}  // namespace skarn
