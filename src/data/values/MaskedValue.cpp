/*
 * Stores each number shifted by an addend from a fixed list per type and takes the addend off
 * again on reading. A holder draws its starting slot at random, and each write moves one slot on
 * before it stores, so `keySlot` and `fakeValue` are only valid as a pair. `Add` writes back
 * through `SetValue`, whose upper limit therefore holds for sums too.
 */
#include "data/values/MaskedValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>

namespace skarn {
namespace {

// A plain int, so a `T` without a list of its own fails to compile at `size()`.
template <class T>
constexpr auto keyList = 0;
template <>
constexpr std::array keyList<int>{48271, 739391, 104729, 560689, 8191, 912367, 333667, 27644, 650011, 171717};
template <>
constexpr std::array keyList<std::int64_t>{611953, 15485,  799021, 224737, 350377, 97003,
                                           479909, 882377, 3571,   163841, 746773};
template <>
constexpr std::array keyList<double>{524287, 65537, 999331, 131071, 412870, 28657, 832040, 196418, 317811, 75025};
template <>
constexpr std::array keyList<std::uint64_t>{393241, 786433, 12289,  98317, 196613, 49157, 604171,
                                            905269, 271129, 457679, 33391, 718003, 142857};

// Not the game's random source: how many holders exist must not change what a seeded game does. One a thread, as
// the save writer reads records into holders of its own.
std::size_t DrawSlot(std::size_t count) {
  thread_local std::minstd_rand source{std::random_device{}()};
  return source() % count;
}

template <class T>
T Shifted(T value, T addend) {
  if constexpr (std::is_floating_point_v<T>) {
    // With the addend 65537, 2.7 is stored as 65540 and reads back as 3.
    return std::nearbyint(value + addend);
  } else {
    using Bits = std::make_unsigned_t<T>;  // wraps around where a signed sum would overflow
    return T(Bits(value) + Bits(addend));
  }
}

}  // namespace

template <class T>
MaskedValue<T>::MaskedValue() : keySlot(DrawSlot(keyList<T>.size())) {
  // A bare `fakeValue` of 0 would read as minus the addend.
  SetValue(0);
}

template <class T>
T MaskedValue<T>::key() const {
  return T(keyList<T>[keySlot]);
}

template <class T>
T MaskedValue<T>::Value() const {
  return Shifted<T>(fakeValue, -key());
}

template <class T>
void MaskedValue<T>::SetValue(T value) {
  if constexpr (std::is_same_v<T, std::int64_t>) value = std::min(value, maxLongVal);
  // Must move before the store, as `key()` reads the slot.
  keySlot = (keySlot + 1) % keyList<T>.size();
  fakeValue = Shifted(value, key());
}

template <class T>
void MaskedValue<T>::Add(T amount) {
  if constexpr (std::is_floating_point_v<T>) {
    SetValue(Value() + amount);
  } else if (T sum; __builtin_add_overflow(Value(), amount, &sum)) {
    // An overflow needs a nonzero amount, so its sign tells which end was passed; an unsigned
    // amount can only pass the upper one.
    SetValue(amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min());
  } else {
    SetValue(sum);
  }
}

template class MaskedValue<int>;
template class MaskedValue<std::int64_t>;
template class MaskedValue<std::uint64_t>;
template class MaskedValue<double>;

}  // namespace skarn
