/*
 * Shows one offer as either ready or waiting, from the state kept in UserProperty. ReloadInfo
 * picks between the two looks, and while a cool time runs, Countdown keeps calling it until the
 * ready look stops the routine. Initialize must come first, since the row needs its Type and
 * Master before it can draw or react.
 */
#include "menus/shop/UIShopADPartItem.h"

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "menus/shop/ShopButton.h"
#include "menus/shop/UIShopADPart.h"

namespace skarn {
namespace {

constexpr float kCountdownPeriod = 0.33f;

}  // namespace

REGISTER_COMPONENT(UIShopADPartItem);

void UIShopADPartItem::Declare(Fields& fields) {
  FIELDS(PropertyIconObj, Name, Icon, ADButton, CoolGauge, RemainTime, TimeObjs, ReadyObj);
}

void UIShopADPartItem::Initialize(UIShopADPart& master, eCoolTime type) {
  Master = &master;
  Type = type;
  Owner().SetName(std::string(EnumName(type)));
  // The node's name, taken from the enum, is also the key of the icon, so SetName comes first.
  Icon->Picture = App::Instance().UIElements->ShopIconDic[Owner().Name()];
  InitializeTitle();
  ADButton->OnClick.Add([this] { Master->RequestAD(Type); });
  ReloadInfo();
}

int UIShopADPartItem::GetNameStrID() const { return UIShopADPart::FindOffer(Type)->NameID; }

void UIShopADPartItem::InitializeTitle() {
  const int candy = UIShopADPart::FindOffer(Type)->Candy;
  PropertyIconObj->SetActive(candy > 0);
  Name->ChangeStringID(GetNameStrID());
  // A candy offer shows its amount; a buff, whose Candy is 0, shows the minutes of its cool time.
  Name->SetValue(candy > 0 ? candy : GameData::Instance().CoolTimeDic[Type].TotalMinutes());
}

void UIShopADPartItem::ReloadInfo() {
  if (!UserProperty::IsUnderCoolTime(Type)) return SetEnableADButton();
  RemainTime->Text = Localize::TimeSecToHHMMSS(UserProperty::GetRemainCoolTime(Type).TotalSeconds());
  for (const Ref<Node>& part : TimeObjs) part->SetActive(true);
  ReadyObj->SetActive(false);
  SetDisableADButton();
}

void UIShopADPartItem::SetEnableADButton() {
  RemainTime->Text = "-";
  for (const Ref<Node>& part : TimeObjs) part->SetActive(false);  // the dash alone read as a stray mark
  ReadyObj->SetActive(true);
  EnableShopButton(*ADButton, *CoolGauge, GameHost::Bind()->BaseEnableColorCandy);
  // Ends the loop from within when Countdown's own reload finds the cool time over.
  countdown.Stop();
}

void UIShopADPartItem::SetDisableADButton() {
  DisableShopButton(*ADButton, *CoolGauge, UserProperty::GetRemainCoolTimeRate(Type));
}

void UIShopADPartItem::OnEnable() {
  // Master is null until Initialize, and a row enabled before that has no offer to count for.
  if (Master) StartCountdown();
}

void UIShopADPartItem::StartCountdown() {
  // An inactive row starts nothing; OnEnable calls this again when it appears. The IsRunning test
  // below keeps a second loop from joining the first.
  if (!Owner().IsActive()) return;
  ReloadInfo();
  if (UserProperty::IsUnderCoolTime(Type) && !countdown.IsRunning()) countdown = StartRoutine(Countdown());
}

Routine UIShopADPartItem::Countdown() {
  while (true) {
    while (IsGamePaused()) co_await NextFrame();
    ReloadInfo();
    co_await WaitReal(kCountdownPeriod);
  }
}

}  // namespace skarn
