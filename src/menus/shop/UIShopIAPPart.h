#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "menus/shop/UIShopPart.h"
#include "platform/store/Store.h"

namespace skarn {

class UIShopIAPPartItem;
class UIShopMargin;

// The shop's real-money page: the next growth pack, the one-time packages, and candy two to a row.
class UIShopIAPPart : public UIShopPart {
 public:
  UIShopIAPPart();

  std::unique_ptr<Store> Seller = std::make_unique<LocalStore>();
  OrderedMap<std::string, Ref<UIShopIAPPartItem>> ItemDic;
  std::vector<Ref<UIShopMargin>> MarginList;
  bool IsInitialized = false;

  // Once per world, after the beasts are loaded: asks for the prices and builds the page when they come.
  void Open();
  void Initialize(const Store::PriceTexts& priceDic);
  void ReloadInfo();

  void RequestPurchase(const std::string& productID);
  void ShowPopupNextPack(const std::string& requestedGoodsID) const;
  static void PackageAddBeast(const std::string& requestedGoodsID);

 private:
  void AddTitle(int titleID);
  void AddRow(const std::string& productID, UIShopIAPPartItem& row);
  void OnPurchaseEnd(const std::string& productID, ePurchaseResult result);

  std::vector<std::string> orderGrowthPack;
};

}  // namespace skarn
