/*
 * Adds up the source buckets for the total and spends from them in enum order. Both `SetValue` and
 * `TakeOut` note the total before they write and broadcast the difference afterwards, when the
 * buckets already hold their new amounts.
 */
#include "data/values/Wallet.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Math.h"

namespace skarn {
namespace {

double Sum(double a, double b) { return a + b; }
std::int64_t Sum(std::int64_t a, std::int64_t b) { return SaturatingAdd(a, b); }

double Negated(double value) { return -value; }
std::int64_t Negated(std::int64_t value) { return SaturatingMultiply(value, -1); }

}  // namespace

template <class T>
T Wallet<T>::Value() const {
  T total = 0;
  for (const auto& bucket : Property) total = Sum(total, bucket.Value());
  return total;
}

template <class T>
void Wallet<T>::SetValue(T value) {
  const T before = Value();
  Property[std::size_t(ePropertyCode::FREE_GAME)].SetValue(value);
  onChangeMIC.Say(Sum(Value(), Negated(before)));
}

template <class T>
void Wallet<T>::Add(T amount) {
  SetValue(Sum(Value(), amount));
}

template <class T>
bool Wallet<T>::TakeOut(T amount) {
  const T before = Value();
  // The negated form also refuses NaN, which fails both comparisons.
  if (!(amount >= 0 && amount <= before)) return false;
  T remaining = amount;
  for (auto& bucket : Property) {
    // With 30 in PAID and 100 in FREE_GAME, an amount of 50 takes all 30 and then 20.
    const T taken = std::min(bucket.Value(), remaining);
    if (taken == 0) continue;
    bucket.SetValue(bucket.Value() - taken);
    remaining -= taken;
  }
  onChangeMIC.Say(Value() - before);
  return true;
}

template <class T>
float Wallet<T>::GetRatio(double whole) const {
  if constexpr (std::is_floating_point_v<T>) {
    // Divided before narrowing, since a double total may exceed float's range: 1e300 of 2e300
    // still gives 0.5.
    return float(Value() / whole);
  } else {
    return float(Value()) / float(whole);
  }
}

template class Wallet<std::int64_t>;
template class Wallet<double>;

}  // namespace skarn
