#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "app/Prelude.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"

namespace skarn {

namespace EnumExtensions {

// The value at a random position in [nMinValue, nMaxValue); the zero value when that range leaves the enumeration.
template <class E>
E RandomEnum(int nMinValue, int nMaxValue) {
  const std::vector<E> values = EnumValues<E>();
  if (nMinValue < 0 || nMinValue >= std::ssize(values) || nMaxValue > std::ssize(values)) return E{};
  return values[Random::Range(nMinValue, nMaxValue)];
}

template <class E>
E RandomEnum() {
  return RandomEnum<E>(0, int(EnumValues<E>().size()));
}

// Members carry no description text of their own, so each is described by its name.
template <class E>
std::string_view GetDescription(E en) {
  return EnumName(en);
}

}  // namespace EnumExtensions

namespace Sorter {

// Swaps each element with any other, which favours some orders a little. Good enough for effects.
template <class Container>
Container& RandomSort(Container& container) {
  for (auto& element : container) std::swap(element, container[Random::Range(0, int(std::size(container)))]);
  return container;
}

}  // namespace Sorter

}  // namespace skarn
