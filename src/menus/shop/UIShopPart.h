#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/core/Action.h"

namespace skarn {

enum class eResultShop { SUCCESS, NO_ID, CANCEL, DISCONNECT, SORRYMAN };

// A popup with one OK button. The back key does what the button does.
void ShowShopNotice(
    int titleID, std::string content, int width, int height, Action onClose = [] {});

// What the two pages that sell from the shop table share: their popups, and the grant of goods bought for money.
class UIShopPart {
 public:
  static constexpr int kGiftBeastID = 1000350;  // comes with the top growth pack

  static void ShowAlertFail(eResultShop errorCode);
  static void ShowAlertCancel();
  static void ShowGamePartSuccess();
  // Pays, records and saves the purchase. Its item of equipment follows when the popup is closed.
  static void ShowIAPSuccess(const std::string& itemKey);
  static void RegistPurchasedPackage(const std::string& goodsKey);

  static bool IsTopGrowthPack(const std::string& productID);

 protected:
  static constexpr int kSuccessTitle = 50790010, kSuccessText = 50790011;
};

}  // namespace skarn
