/*
 * Builds one row for each rewarded video offer and carries a request through to its reward.
 * RequestAD locks the page, remembers the offer and the time, and hands the ad service a callback;
 * OnCompleteRewardAD then pays out or shows a notice. Both ways end by clearing isADProcess, which
 * lets the next request in. The time spent on the video is added to the other cool times that are
 * running.
 */
#include "menus/shop/UIShopADPart.h"

#include "app/App.h"
#include "app/scenes/Scene_World.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/shop/UIShopADPartItem.h"
#include "menus/shop/UIShopPart.h"
#include "platform/ads/ADService.h"

namespace skarn {
namespace {

constexpr int kFailTitle = 50780000, kEndedEarly = 50780010, kNotLoaded = 50780011, kSoldOut = 50780012;

}  // namespace

const std::array<UIShopADPart::Offer, 4> UIShopADPart::ADList{{
    {eCoolTime::ADCandy, 50730010, 50730010, GameData::ADCandyReward, "Lobby_BuyCandy"},
    {eCoolTime::ADRecovery, 50730010, 50730010, GameData::ADCandyReward2, "Lobby_BuyCandy"},
    {eCoolTime::ADSpeedBuff, 50730020, 50780020, 0, "Lobby_BuySpeedBuff"},
    {eCoolTime::ADGoldBuff, 50730030, 50780030, 0, "Lobby_BuyGold"},
}};

// The pointer leads into the static ADList, so it stays valid; a type with no offer gives null.
const UIShopADPart::Offer* UIShopADPart::FindOffer(eCoolTime type) {
  const auto found = std::ranges::find(ADList, type, &Offer::Type);
  return found == ADList.end() ? nullptr : &*found;
}

void UIShopADPart::Initialize() {
  UIShopADPartItem& sample = *LobbyScene().ShopADItem;
  for (const Offer& offer : ADList) {
    UIShopADPartItem& row = CloneOf(sample, sample.Owner().Parent());
    // The count is read before the row is added, so the rows take the places 0 to 3 in ADList's
    // order.
    row.Owner().SetSiblingIndex(ItemDic.Count());
    ItemDic.Add(offer.Type, &row);
    row.Initialize(*this, offer.Type);
  }
  isADProcess = false;
  sample.Owner().SetActive(false);
}

void UIShopADPart::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) row->ReloadInfo();
}

void UIShopADPart::RequestAD(eCoolTime type) {
  // Sets the flag and tests its old value in one step: a second tap finds true and leaves before
  // it can overwrite RequestedItem or ADStartTime.
  if (std::exchange(isADProcess, true)) return;
  App& app = App::Instance();
  RequestedItem = type;
  app.UI->CallBlocker();
  ADStartTime = app.CurrentTime();
  app.ADs->ReqestShowRewardVideo([this](eRewardVideoResult result) { OnCompleteRewardAD(result); });
}

void UIShopADPart::OnCompleteRewardAD(eRewardVideoResult result) {
  App::Instance().UI->DismissBlocker();
  switch (result) {
    case eRewardVideoResult::UNKNOWN: ShowADFailPopup(kFailTitle, kEndedEarly, {}); break;
    case eRewardVideoResult::PLAY_COMPLETE: OnSuccessRewardAD(RequestedItem); break;
    case eRewardVideoResult::FAIL_LOAD: ShowADFailPopup(kFailTitle, kNotLoaded, {}); break;
    case eRewardVideoResult::SOLD_OUT:
      // A sold-out ad still pays: the reward follows when the player closes the notice.
      ShowADFailPopup(kFailTitle, kSoldOut, [this] { OnSuccessRewardAD(RequestedItem); });
      break;
  }
  ReserveADTime();
}

// The page stays locked while the notice is open, and onClose runs before the lock is lifted.
void UIShopADPart::ShowADFailPopup(int titleID, int contentID, Action onClose) {
  ShowShopNotice(titleID, Localize::Word(contentID), 150, 95, [this, onClose] {
    Call(onClose);
    isADProcess = false;
  });
}

void UIShopADPart::OnSuccessRewardAD(eCoolTime type) {
  // Cleared before the lookup, so a type without an offer cannot leave the page locked.
  isADProcess = false;
  const Offer* offer = FindOffer(type);
  if (!offer) return;
  // The cool time saves, so the reward must be in the wallet by then.
  if (offer->Candy > 0) UserProperty::Candy.Add(offer->Candy);
  UserProperty::SetStartCoolTime(type, true);
  ItemDic[type]->ReloadInfo();
  ItemDic[type]->StartCountdown();
  GameData::Instance().SetGameSpeedBuff(true);
  GameData::Instance().ReloadBuffIcons();

  App::Instance().UI->ShowSplash(Format(Localize::Word(offer->ToastID), offer->Candy),
                                 offer->Candy > 0 ? GameHost::Bind()->CandySprite : Sprite());
  PlayUISound(offer->Sound);
}

// After a video of 30 seconds, a buff due to end at 12:00:00 ends at 12:00:30 instead. The
// requested offer is left out, as its cool time starts only with the reward.
void UIShopADPart::ReserveADTime() {
  const TimeSpan span = App::Instance().CurrentTime() - ADStartTime;
  for (const Offer& offer : ADList) {
    if (offer.Type == RequestedItem || !UserProperty::IsUnderCoolTime(offer.Type)) continue;
    DateTime& finish = UserProperty::CoolTimeFinishDic[offer.Type];
    finish = finish + span;
  }
  UserProperty::AddBeastStackForTime(span);
}

}  // namespace skarn
