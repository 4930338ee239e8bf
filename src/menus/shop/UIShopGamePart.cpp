/*
 * Fills the page from ShopDic and passes purchases on to UserProperty. A row's button leads to one
 * of the Buy methods, which first checks that the page holds that very row, then asks for the
 * purchase and reports a success. Speed buffs get cloned rows, while the two meat goods use rows
 * already in the lobby scene.
 */
#include "menus/shop/UIShopGamePart.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/shop/UIShopGamePartItem.h"

namespace skarn {
namespace {

constexpr float kResultDelay = 0.2f;
constexpr std::string_view kSecondRow = "speedbuff.candy7";

void Reload(const UIShopGamePart::Rows& rows) {
  for (const auto& [id, row] : rows) row->ReloadInfo();
}

// Tells the player when the page does not hold the row.
bool IsOnSale(const UIShopGamePart::Rows& rows, const UIShopGamePartItem& row) {
  // The id alone is not enough: the stored row must be the same object as the caller.
  const auto* held = rows.Find(row.ID);
  if (held && *held == &row) return true;
  UIShopPart::ShowAlertFail(eResultShop::NO_ID);
  return false;
}

}  // namespace

void UIShopGamePart::Initialize() {
  const SubScene_Lobby& lobby = LobbyScene();
  Node& sample = lobby.ShopGameSpeedItem->Owner();
  for (const auto& [id, goods] : GameData::Instance().ShopDic) {
    UIShopGamePartItem* row = nullptr;
    if (goods.Type == eShopGoods::SpeedBuff) {
      row = SpeedItemDic.Add(id, &CloneOf(*lobby.ShopGameSpeedItem, sample.Parent()));
      row->Owner().SetName(id);
      // Index 0 pushes earlier rows down. With two speed buffs, kSecondRow ends up below the
      // other, whichever comes first in ShopDic.
      row->Owner().SetSiblingIndex(id == kSecondRow ? 1 : 0);
    } else if (goods.Type == eShopGoods::MeatGold && MeatGoldItemDic.Empty()) {
      // Only the first goods of this type get the row; later ones leave row null and are skipped
      // below.
      row = MeatGoldItemDic.Add(id, lobby.ShopGameMeatGoldItem);
    } else if (goods.Type == eShopGoods::MeatEgg && MeatEggItemDic.Empty()) {
      row = MeatEggItemDic.Add(id, lobby.ShopGameMeatEggItem);
    }
    if (row) row->Initialize(*this, id, goods.Price);
  }
  sample.SetActive(false);
  ReloadInfoCandy();
  ReloadInfoGold();
}

void UIShopGamePart::ReloadInfoCandy() {
  Reload(MeatEggItemDic);
  Reload(SpeedItemDic);
}

void UIShopGamePart::ReloadInfoGold() { Reload(MeatGoldItemDic); }

void UIShopGamePart::BuySpeedBuff(const UIShopGamePartItem& row) {
  if (IsOnSale(SpeedItemDic, row) && UserProperty::RequestShopBuySpeedBuff(row.ID))
    ShowLateResult("Lobby_BuySpeedBuff");
}

void UIShopGamePart::BuyMeatEgg(const UIShopGamePartItem& row) {
  if (IsOnSale(MeatEggItemDic, row) && UserProperty::RequestShopBuyMeatEgg()) ShowLateResult("Lobby_BuyMeat");
}

void UIShopGamePart::BuyMeatGold(const UIShopGamePartItem& row) {
  if (!IsOnSale(MeatGoldItemDic, row) || !UserProperty::RequestShopBuyMeatGold()) return;
  // With the pointer still down, a splash stands in for the delayed sound and popup.
  if (Input::PointerHeld()) return App::Instance().UI->ShowSplash(Localize::Word(kSuccessText));
  ShowLateResult("Lobby_BuyMeat");
}

// The sound name is captured by value, as the delayed call runs after this one has returned.
void UIShopGamePart::ShowLateResult(std::string sound) {
  LobbyScene().CallLater(kResultDelay, [sound] {
    PlayUISound(sound);
    ShowGamePartSuccess();
  });
}

}  // namespace skarn
