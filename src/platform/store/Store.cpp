/*
 * Stands in for a shop by reading prices from the game data and by letting a popup decide how a
 * purchase ends. No payment is made on either path.
 */
#include "platform/store/Store.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "engine/core/Format.h"
#include "platform/store/CurrencyHelper.h"

namespace skarn {
namespace {

constexpr int kTitle = 78000020, kNoCharge = 78000021, kTakeIt = 78000022, kCancel = 12;

bool IsSoldForMoney(eShopGoods type) {
  return type == eShopGoods::IAP || type == eShopGoods::IAP_Package || type == eShopGoods::IAP_Growth;
}

}  // namespace

void LocalStore::RequestPrices(std::function<void(const PriceTexts&)> onKnown) {
  PriceTexts prices;
  // Goods of other types are left out, so a caller may not find every shop id in the result.
  for (const auto& [id, goods] : GameData::Instance().ShopDic) {
    if (!IsSoldForMoney(goods.Type)) continue;
    // A price of 4.5 reads $4.50.
    prices.Add(id, Format("{0}{1:0.00}", CurrencyHelper::GetCurrencySymbol("USD"), goods.Price));
  }
  // Runs before RequestPrices returns, with a reference to a local, so the receiver must copy what
  // it wants to keep.
  onKnown(prices);
}

void LocalStore::Purchase(const std::string&, std::function<void(ePurchaseResult)> onEnd) {
  // Shared by the left button and the back action, so leaving the popup by either reports a
  // cancelled purchase.
  const Action cancel = [onEnd] { onEnd(ePurchaseResult::Cancelled); };
  App::Instance().UI->ShowPopupWindow({.HeightSize = 110,
                                       .Title = Localize::Word(kTitle),
                                       .Content = Localize::Word(kNoCharge),
                                       .LBttnText = Localize::Word(kCancel),
                                       .RBttnText = Localize::Word(kTakeIt),
                                       .LBttnAction = cancel,
                                       .RBttnAction = [onEnd] { onEnd(ePurchaseResult::Completed); },
                                       .BackAction = cancel});
}

}  // namespace skarn
