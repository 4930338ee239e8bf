#pragma once

#include <cstddef>
#include <cstdint>

#include "app/Prelude.h"

namespace skarn {

// A number that never stands in memory as itself, to foil memory scanners: the holder keeps the number plus an
// addend that changes on every write. A new holder reads 0.
template <class T>
class MaskedValue {
 public:
  MaskedValue();

  T Value() const;
  void SetValue(T value);
  void Add(T amount);  // saturates

 private:
  T key() const;

  T fakeValue{};
  std::size_t keySlot = 0;
};

using IntEnc = MaskedValue<int>;
using LongEnc = MaskedValue<std::int64_t>;  // keeps at most maxLongVal
using ULongEnc = MaskedValue<std::uint64_t>;
using DoubleEnc = MaskedValue<double>;  // keeps whole numbers only

inline constexpr std::int64_t maxLongVal = 9'223'300'000'000'000'000;

}  // namespace skarn
