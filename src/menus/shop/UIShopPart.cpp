/*
 * Shows the shop's result popups and pays out what was bought for money. ShowIAPSuccess looks the
 * goods up by key, adds their candy and gold, records the package and saves, and then opens a
 * popup whose closing brings the rest. The record goes into two lists on UserProperty, one for
 * packages and one for growth packages. The popups are all built by ShowShopNotice and differ in
 * title, text, size and closing action.
 */
#include "menus/shop/UIShopPart.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "data/UserProperty.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "menus/shop/UIShopGamePart.h"

namespace skarn {
namespace {

constexpr int kOkay = 10, kFailTitle = 50790020, kFailText = 50790021, kCancelTitle = 50790030, kCancelText = 50790031;
constexpr int kGiftArrived = 1901113;

void AddOnce(std::vector<std::string>& list, const std::string& id) {
  // A key already listed is left alone, so buying the same goods twice still gives one entry.
  if (std::ranges::count(list, id) == 0) list.push_back(id);
}

void AnnounceGift() {
  const std::string name = Format("<color=#d19fff>[{0}]</color>", Localize::Word(UIShopPart::kGiftBeastID));
  App::Instance().UI->ShowSplash(Format(Localize::Word(kGiftArrived), name));
  Ruler().RequestAnnounceNewBeast(UIShopPart::kGiftBeastID);
}

}  // namespace

void ShowShopNotice(int titleID, std::string content, int width, int height, Action onClose) {
  App::Instance().UI->ShowPopupWindow({.WidthSize = width,
                                       .HeightSize = height,
                                       .Title = Localize::Word(titleID),
                                       .Content = std::move(content),
                                       .RBttnText = Localize::Word(kOkay),
                                       .LBActive = false,
                                       .RBttnAction = onClose,
                                       .BackAction = onClose});
}

void UIShopPart::ShowAlertFail(eResultShop errorCode) {
  ShowShopNotice(kFailTitle, Format(Localize::Word(kFailText), EnumName(errorCode)), 150, 140);
}

void UIShopPart::ShowAlertCancel() { ShowShopNotice(kCancelTitle, Localize::Word(kCancelText), 150, 100); }

void UIShopPart::ShowGamePartSuccess() {
  // The candy and gold info on the game part is reloaded on closing, not while the popup is up.
  ShowShopNotice(kSuccessTitle, Localize::Word(kSuccessText), 150, 95, [] {
    Ruler().ShopGamePart->ReloadInfoCandy();
    Ruler().ShopGamePart->ReloadInfoGold();
  });
}

void UIShopPart::ShowIAPSuccess(const std::string& itemKey) {
  const ShopDB& goods = GameData::Instance().ShopDic[itemKey];
  UserProperty::Candy.Add(goods.CandyCount + goods.BonusCount);
  UserProperty::Gold.Add(goods.GoldCount);
  RegistPurchasedPackage(itemKey);
  // Saved before the popup opens, so the currency and the record don't wait for the player to
  // close it.
  UserProperty::SaveData(true);
  // The key is captured by copy, as the action runs after this function has returned and the
  // reference may be gone by then.
  ShowShopNotice(kSuccessTitle, Localize::Word(kSuccessText), 150, 95, [itemKey] {
    if (UserProperty::AccountLevel.Value() >= GameData::EquipFindAllowAccountLevel) Ruler().RewardEquipItem();
    if (IsTopGrowthPack(itemKey)) AnnounceGift();
  });
}

// The top growth pack is never recorded, and so stays on sale.
void UIShopPart::RegistPurchasedPackage(const std::string& goodsKey) {
  const eShopGoods type = GameData::Instance().ShopDic[goodsKey].Type;
  // Goods of other types leave no record.
  if (type == eShopGoods::IAP_Package) AddOnce(UserProperty::PurchasedPackages, goodsKey);
  if (type == eShopGoods::IAP_Growth && !IsTopGrowthPack(goodsKey)) {
    AddOnce(UserProperty::PurchasedGrowthPackages, goodsKey);
  }
}

bool UIShopPart::IsTopGrowthPack(const std::string& productID) {
  // The top pack is the last key in the list, which must hold at least one, as back() on an empty
  // list is undefined.
  return productID == Settings::List("shop.growthOrder").back();
}

}  // namespace skarn
