/*
 * Draws the rows bought with game currency and sends their clicks to the page. The base ReloadInfo
 * weighs candy against Price and picks the look of the button and gauge; the speed row lays its
 * cap over that, the egg row refreshes Price beforehand, and the gold row replaces it with a check
 * of its own in gold. The speed row also keeps its remaining time current with a routine.
 */
#include "menus/shop/UIShopGamePartItem.h"

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "menus/shop/ShopButton.h"
#include "menus/shop/UIShopGamePart.h"

namespace skarn {
namespace {

constexpr int kStartBuff = 50720011, kExtendBuff = 50720012;
constexpr float kCountdownPeriod = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIShopGamePartSpeedItem);
REGISTER_COMPONENT(UIShopGamePartMeatGoldItem);
REGISTER_COMPONENT(UIShopGamePartMeatEggItem);

void UIShopGamePartItem::Declare(Fields& fields) { FIELDS(Name, Icon, BuyButton, Cost, CostGauge); }

void UIShopGamePartItem::Initialize(UIShopGamePart& master, const std::string& id, int price) {
  Master = &master;
  ID = id;
  Price = price;
  Icon->Picture = App::Instance().UIElements->ShopIconDic[id];
  // Buy is virtual, so this one handler reaches the purchase method of the row's own type. Each
  // call adds a handler, so a row is to be initialized once.
  BuyButton->OnClick.Add([this] { Buy(); });
}

void UIShopGamePartItem::ReloadInfo() {
  // The pattern groups thousands: 1500 becomes 1,500, and 0 stays 0.
  Cost->Text = Format("{0:#,##0}", Price);
  if (UserProperty::Candy.Value() >= Price) {
    EnableShopButton(*BuyButton, *CostGauge, GameHost::Bind()->BaseEnableColorCandy);
  } else {
    DisableShopButton(*BuyButton, *CostGauge, UserProperty::Candy.GetRatio(Price));
  }
}

void UIShopGamePartSpeedItem::Declare(Fields& fields) {
  UIShopGamePartItem::Declare(fields);
  FIELDS(RemainTime, MaxMask);
}

void UIShopGamePartSpeedItem::Buy() { Master->BuySpeedBuff(*this); }

void UIShopGamePartSpeedItem::ReloadInfo() {
  UIShopGamePartItem::ReloadInfo();
  const bool isAtCap = UserProperty::IsMaxShopSpeedBuff();
  MaxMask->SetActive(isAtCap);
  // Must follow the base reload, which would enable the button again for a player with enough
  // candy.
  if (isAtCap) DisableShopButton(*BuyButton, *CostGauge, 0);
  Name->ChangeStringID(UserProperty::IsRemainShopSpeedBuff() ? kExtendBuff : kStartBuff);
  Name->SetValue(GameData::Instance().ShopDic[ID].Time);
  ShowRemainTime();
}

void UIShopGamePartSpeedItem::ShowRemainTime() {
  const double minutes = UserProperty::GetRemainShopSpeedBuffTime().TotalMinutes();
  // Whole minutes are shown but the exact value is tested, so half a minute left still counts as
  // running.
  RemainTime->Text = minutes > 0 ? Localize::TimeMinToDD(TruncateToInt(minutes)) : "-";
  RemainTime->Owner().SetActive(minutes > 0);  // the dash alone read as a stray mark after the note
}

void UIShopGamePartSpeedItem::OnEnable() {
  if (UserProperty::IsRemainShopSpeedBuff()) StartRoutine(Countdown());
}

// Renews the time text alone; the price, the cap mask and the name change only through ReloadInfo.
Routine UIShopGamePartSpeedItem::Countdown() {
  while (true) {
    co_await WaitReal(kCountdownPeriod);
    ShowRemainTime();
    while (IsGamePaused()) co_await NextFrame();
  }
}

void UIShopGamePartMeatGoldItem::Buy() { Master->BuyMeatGold(*this); }

void UIShopGamePartMeatGoldItem::SetCost() {
  const MeatGoldDB& offer = GameData::Instance().NextMeatGoldOffer();
  Name->SetValue(offer.MeatAmount);
  MeatCost = offer.Cost;
  Cost->Text = Localize::Gold(MeatCost);
}

// Leaves out the base reload, which judges by candy. SetCost goes first because the comparison
// needs the next offer's MeatCost.
void UIShopGamePartMeatGoldItem::ReloadInfo() {
  SetCost();
  if (UserProperty::Gold.Value() >= MeatCost) {
    EnableShopButton(*BuyButton, *CostGauge, GameHost::Bind()->BaseEnableColorGold);
  } else {
    DisableShopButton(*BuyButton, *CostGauge, UserProperty::Gold.GetRatio(MeatCost));
  }
}

void UIShopGamePartMeatEggItem::Buy() { Master->BuyMeatEgg(*this); }

void UIShopGamePartMeatEggItem::SetGoodsStat() {
  const MeatEggDB& offer = GameData::Instance().NextMeatEggOffer();
  Price = offer.Cost;
  Name->SetValue(static_cast<double>(offer.MeatAmount));
}

void UIShopGamePartMeatEggItem::ReloadInfo() {
  // Price is overwritten here, so the base reload compares candy with the current offer and not
  // with the price from Initialize.
  SetGoodsStat();
  UIShopGamePartItem::ReloadInfo();
}

}  // namespace skarn
