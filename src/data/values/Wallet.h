#pragma once

#include <array>

#include "app/events/Broadcaster.h"
#include "data/values/MaskedValue.h"

namespace skarn {

// Where an amount came from. `TakeOut` spends in this order.
enum class ePropertyCode { PAID, PAID_BONUS, FREE_BUY_PRODUCT, FREE_AD, FREE_OP, FREE_SVC, FREE_GAME };

// One currency, held as a masked bucket per source.
template <class T>
class Wallet {
 public:
  // Says the signed change of the total, also a change of 0, from inside the write. Listeners may write again.
  const Broadcaster<T>& OnChange() const { return onChangeMIC.Broadcaster(); }

  T Value() const;
  void SetValue(T value);
  void Add(T amount);      // a negative amount pays, with no check of the total
  bool TakeOut(T amount);  // false, and silent, when the amount is negative or above the total
  float GetRatio(double whole) const;

 private:
  typename Broadcaster<T>::MIC onChangeMIC;
  std::array<MaskedValue<T>, std::size_t(ePropertyCode::FREE_GAME) + 1> Property;
};

using PropertyIO = Wallet<std::int64_t>;
using PropertyIODouble = Wallet<double>;

}  // namespace skarn
