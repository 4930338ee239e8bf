/*
 * Carries out what a box gives when it is opened. ExecuteItem plays the sound and the opening
 * effect at the box and then calls give, which each kind fills in using the amounts last set
 * through Initialize. Most kinds pass straight to GameHost, while the meteor is played as a loose
 * shot. The video offer goes on after give has returned: popup, request, result, and then payment
 * or cancelling. While it is open, IsOpenedSupplyBoxAdsPopup in the game data keeps further offers
 * out of the draw.
 */
#include "battle/supply/SupplyBoxItems.h"

#include "actors/beasts/Beast.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "app/scenes/Scene_World.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/support/LooseShot.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "lobby/LobbyRuler.h"
#include "menus/shop/UIShopADPart.h"
#include "platform/ads/ADService.h"

namespace skarn {

namespace {

// Lies between the two shares in use, 0.25 and 1, and only picks the effect that is shown.
constexpr float kLargestPlainHeal = 0.3f;
constexpr float kMeteorBeyondView = 10;

constexpr int kOfferTitle = 50780000, kOfferText = 50785001, kRefuseText = 12, kWatchText = 50730000;
constexpr int kRewardText = 50730010, kClosedEarlyText = 50780010, kLoadFailedText = 50780011, kSoldOutText = 50780012;
constexpr int kOfferWidth = 150, kOfferHeight = 120;

// The count is kept in the game data and goes back to 0 only when an offer is paid.
void CancelOffer() {
  ++GameHost::GameDB().SupplyBoxADCancelCount;
  GameHost::GameDB().IsOpenedSupplyBoxAdsPopup = false;
}

void PayOffer(std::int64_t candy) {
  UserProperty::Candy.Add(candy);
  App::Instance().UI->ShowSplash(Format(Localize::Word(kRewardText), candy), GameHost::Bind()->CandySprite);
  GameHost::PlaySFX(eSFX_Priority::High, "Lobby_BuyCandy");
  GameHost::GameDB().SupplyBoxADCancelCount = 0;
  GameHost::GameDB().IsOpenedSupplyBoxAdsPopup = false;
}

// The game stood still during the video, but these run on the device's clock.
void GiveBackWatchingTime(TimeSpan span) {
  for (const eCoolTime kind :
       {eCoolTime::ADCandy, eCoolTime::ADSpeedBuff, eCoolTime::ADGoldBuff, eCoolTime::ADRecovery}) {
    // A cool time that is not running is left as it is. For one that is, the finish moves by the
    // length of the video: 40 s left before a video of 30 s are 40 s again after it.
    if (!UserProperty::IsUnderCoolTime(kind)) continue;
    DateTime& finish = UserProperty::CoolTimeFinishDic[kind];
    finish = finish + span;
  }
  UserProperty::AddBeastStackForTime(span);
}

}  // namespace

void ISupplyBoxItem::ExecuteItem() {
  const Vec3 boxPos = info.SupplyBoxTrans->Position();
  GameHost::PlaySFX(eSFX_Priority::Normal, info.StrSoundName);
  GameHost::PlayFX(&info.OpenFX->Owner(), boxPos);
  give(boxPos);
}

void SupplyBoxItem_Gold::give(Vec3 boxPos) {
  // One request for the whole sum, unlike meat and candy, where each pickup is requested with its
  // own amount.
  GameHost::RequestGoldDrop(boxPos, info.TouchedItemGetAmount, eGoldDrop::Destruction, info.ItemIconCount);
}

void SupplyBoxItem_Meat::give(Vec3 boxPos) {
  const int each = static_cast<int>(info.TouchedItemGetAmount);
  for (int i = 0; i < info.ItemIconCount; ++i) GameHost::RequestMeatDrop(boxPos, each);
}

void SupplyBoxItem_Candy::give(Vec3 boxPos) {
  const int each = static_cast<int>(info.TouchedItemGetAmount);
  for (int i = 0; i < info.ItemIconCount; ++i) GameHost::RequestCandyDrop(boxPos, each);
}

void SupplyBoxItem_Heal::give(Vec3) {
  const FXElements& fx = *App::Instance().FXElements;
  const Ref<FXDestroySelf> glow =
      info.TouchedDemicalAmount <= kLargestPlainHeal ? fx.SupplyBox_HealFX : fx.SupplyBox_SuperHealFX;
  // The effect is captured by value, so the callback does not hang on this call's locals.
  GameHost::HealToWholeBeast(info.TouchedDemicalAmount, [glow](Vec3 position, Node& beast) {
    GameHost::PlayFX(&glow->Owner(), position, &beast);
  });
}

void SupplyBoxItem_Meteo::give(Vec3) {
  const Beast* front = GameHost::BattleBeastGenerator().Finder().FindMostRightSideBeast();
  const float groundY = GameHost::BattleLaneHandler()[BattleLaneHandler::kReferenceLane].y;
  const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::SupplyBox_Meteor);
  // With no beast on the field the meteor comes down at x = 0.
  attr->TargetPosition = {front ? front->Position().x : 0, groundY, 0};
  // The range is wider than the view, so the strike reaches past what the player sees. The
  // attributes must be complete before PlayLooseShot, which starts the shot at once.
  attr->AffectRange = GameHost::GameScreen().BattleWorldWidth() + kMeteorBeyondView;
  PlayLooseShot(eProjectileType::SupplyBox_Meteor, attr->TargetPosition, attr);
}

void SupplyBoxItem_SpeedUp::give(Vec3) { GameHost::SpeedUpBeastBySupplyBox(); }

// The amount travels with the callbacks: a later stage may prepare this item anew while a popup is still open.
void SupplyBoxItem_Ads::give(Vec3) {
  const std::int64_t candy = info.TouchedItemGetAmount;
  GameHost::GameDB().IsOpenedSupplyBoxAdsPopup = true;

  UIWindowInfo offer;
  offer.WidthSize = kOfferWidth;
  offer.HeightSize = kOfferHeight;
  offer.Title = Localize::Word(kOfferTitle);
  offer.Content = Localize::Word(kOfferText);
  offer.ShowCandy = true;
  offer.ResourceAmount = static_cast<double>(candy);
  offer.LBttnText = Localize::Word(kRefuseText);
  // Going back counts as a refusal, with the same sound and the same rise of the cancel count.
  offer.LBttnAction = offer.BackAction = [] {
    GameHost::PlaySFX(eSFX_Priority::High, "Lobby_No");
    CancelOffer();
  };
  offer.RBttnText = Localize::Word(kWatchText);
  // The offer stays marked as open while the video runs; OnCompleteRewardAD ends it. The callbacks
  // use this item later, so it has to live until the result is in.
  offer.RBttnAction = [this, candy] {
    GameHost::PlaySFX(eSFX_Priority::High, "Lobby_Yes");
    RequestAD(candy);
  };
  App::Instance().UI->ShowPopupWindow(std::move(offer));
}

void SupplyBoxItem_Ads::RequestAD(std::int64_t candy) {
  App& app = App::Instance();
  app.UI->CallBlocker(true);
  // Taken before the request, because the result handler measures the time away from here.
  ADStartTime = app.CurrentTime();
  app.ADs->ReqestShowRewardVideo([this, candy](eRewardVideoResult result) { OnCompleteRewardAD(result, candy); });
}

void SupplyBoxItem_Ads::OnCompleteRewardAD(eRewardVideoResult result, std::int64_t candy) {
  App::Instance().UI->DismissBlocker();
  UIShopADPart& shop = *GameHost::LobbyRuler().ShopADPart;
  switch (result) {
    case eRewardVideoResult::PLAY_COMPLETE: PayOffer(candy); break;
    case eRewardVideoResult::UNKNOWN: shop.ShowADFailPopup(kOfferTitle, kClosedEarlyText, CancelOffer); break;
    case eRewardVideoResult::FAIL_LOAD: shop.ShowADFailPopup(kOfferTitle, kLoadFailedText, CancelOffer); break;
    case eRewardVideoResult::SOLD_OUT:
      // With no video to be had the candy is paid all the same, through the popup's callback, and
      // the cancel count starts again from 0.
      shop.ShowADFailPopup(kOfferTitle, kSoldOutText, [candy] { PayOffer(candy); });
      break;
  }
  GameHost::GameDB().IsOpenedSupplyBoxAdsPopup = false;
  // Done for each result, so the wait for a video that failed is given back as well.
  GiveBackWatchingTime(App::Instance().CurrentTime() - ADStartTime);
}

}  // namespace skarn
