#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"

namespace skarn {

enum class ePurchaseResult { Completed, Cancelled, Failed };

// Where goods are bought for money.
class Store {
 public:
  using PriceTexts = OrderedMap<std::string, std::string>;  // by product id

  virtual ~Store() = default;

  virtual void RequestPrices(std::function<void(const PriceTexts&)> onKnown) = 0;
  // `onEnd` runs exactly once.
  virtual void Purchase(const std::string& productID, std::function<void(ePurchaseResult)> onEnd) = 0;
};

// The desktop has no store. This one shows the shop table's prices, asks, and charges nothing.
class LocalStore : public Store {
 public:
  void RequestPrices(std::function<void(const PriceTexts&)> onKnown) override;
  void Purchase(const std::string& productID, std::function<void(ePurchaseResult)> onEnd) override;
};

}  // namespace skarn
