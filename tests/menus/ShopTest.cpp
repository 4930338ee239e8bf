/*
 * Buys in each part of the shop and checks that the player gets exactly what was paid for.
 * OpenShop prepares the account and opens a page, Confirm accepts the popup that follows, and
 * Crash restarts from the last save. Videos and purchases end through callbacks, which some tests
 * call directly or replace with a failing store.
 */
#include "app/ui/UIBlocker.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "menus/shop/UIShopADPart.h"
#include "menus/shop/UIShopIAPPart.h"
#include "menus/shop/UIShopIAPPartItem.h"
#include "platform/ads/ADService.h"
#include "support/GameTest.h"

namespace skarn {
namespace {

class ShopTest : public GameTest {
 protected:
  // The edit runs after the defaults, so a test can replace the empty wallet.
  void OpenShop(
      const std::string& page, const std::function<void()>& edit = [] {}) {
    EnterWorldPastTutorial([&] {
      UserProperty::AccountLevel.SetValue(5);
      UserProperty::Candy.SetValue(0);
      edit();
    });
    Tap("ShopTab");
    Tap("ShopTabs/" + page + "Tab");
  }
  void Confirm() {
    ASSERT_TRUE(RunUntil([] { return app().UI->ShownPopup(); }, 2));
    Tap("Popup/Right");
  }
  // Starts again from what was last saved, as after a kill.
  void Crash() {
    // Saving is switched off first, so the restart cannot write out state that the game had not
    // yet saved itself.
    UserProperty::SetDisableSave();
    EnterWorld();
  }
};

TEST_F(ShopTest, GoodsArePaidForAndTheSpeedBuffStopsAtItsCap) {
  OpenShop("Goods", [] {
    UserProperty::Candy.SetValue(100000);
    UserProperty::Gold.SetValue(0);
    // The 7 days bought bring these 29 to 36, at which the smaller buff must already be masked.
    UserProperty::ShopSpeedBuffFinishTime = Time::UtcNow() + TimeSpan::FromDays(29);
  });
  Tap("speedbuff.candy7/Buy");
  Confirm();
  EXPECT_NEAR(UserProperty::GetRemainShopSpeedBuffTime().TotalDays(), 36, 0.01);
  EXPECT_TRUE(IsVisible("speedbuff.candy1/MaxMask"));

  const std::int64_t meat = UserProperty::Meat.Value();
  Tap("MeatForGold/Buy");
  EXPECT_EQ(UserProperty::Meat.Value(), meat);
  // Exactly the price, so the purchase must succeed at the limit and leave 0.
  UserProperty::Gold.SetValue(GameData::Instance().GetShopMeatGoldCost());
  Tap("MeatForGold/Buy");
  EXPECT_EQ(UserProperty::Meat.Value(), meat + GameData::Instance().MeatGoldDic[1].MeatAmount);
  EXPECT_EQ(UserProperty::Gold.Value(), 0);
}

TEST_F(ShopTest, AVideosCandyIsSavedWithItsCoolTimeAndOtherBuffsLoseNoTime) {
  OpenShop("Videos");
  UserProperty::SetStartCoolTime(eCoolTime::ADGoldBuff, false);
  const DateTime buffEnd = UserProperty::CoolTimeFinishDic[eCoolTime::ADGoldBuff];
  Tap("ADCandy/Buy");
  ASSERT_TRUE(RunUntil([] { return UserProperty::IsUnderCoolTime(eCoolTime::ADCandy); }));
  // The buff's end moves later by the time the video took, so watching costs none of it.
  EXPECT_GT((UserProperty::CoolTimeFinishDic[eCoolTime::ADGoldBuff] - buffEnd).TotalSeconds(), 2);

  Crash();
  // The test never saves, so both values can only come from the game's own save after the video.
  EXPECT_TRUE(UserProperty::IsUnderCoolTime(eCoolTime::ADCandy));
  EXPECT_EQ(UserProperty::Candy.Value(), 100);
}

// A remaining time shows only while one runs: the placeholder in its place read as a stray dash.
TEST_F(ShopTest, ARemainingTimeShowsOnlyWhileItRuns) {
  OpenShop("Videos");
  EXPECT_FALSE(IsVisible("ADCandy/Buy/Price") || IsVisible("ADCandy/Buy/Icon"));
  EXPECT_TRUE(IsVisible("ADCandy/Buy/Ready"));
  Tap("ADCandy/Buy");
  ASSERT_TRUE(RunUntil([] { return UserProperty::IsUnderCoolTime(eCoolTime::ADCandy); }));
  Run(1);
  EXPECT_TRUE(IsVisible("ADCandy/Buy/Price") && IsVisible("ADCandy/Buy/Icon"));
  EXPECT_FALSE(IsVisible("ADCandy/Buy/Ready"));

  Tap("ShopTabs/GoodsTab");
  EXPECT_FALSE(IsVisible("speedbuff.candy1/RemainTime"));
  UserProperty::ShopSpeedBuffFinishTime = Time::UtcNow() + TimeSpan::FromDays(2);
  // Leaving and returning makes the goods page show itself anew with the finish time just set.
  Tap("ShopTabs/VideosTab");
  Tap("ShopTabs/GoodsTab");
  Run(1);
  EXPECT_TRUE(IsVisible("speedbuff.candy1/RemainTime"));
}

TEST_F(ShopTest, OfTheFailedVideosOnlyASoldOutOnePays) {
  OpenShop("Videos");
  using enum eRewardVideoResult;
  // The paying case comes last, because each pass expects an empty wallet before its popup is
  // confirmed.
  for (const auto& [result, candy] : {std::pair{UNKNOWN, 0}, {FAIL_LOAD, 0}, {SOLD_OUT, 100}}) {
    Ruler().ShopADPart->OnCompleteRewardAD(result);
    EXPECT_EQ(UserProperty::Candy.Value(), 0);
    Confirm();
    EXPECT_EQ(UserProperty::Candy.Value(), candy);
  }
}

TEST_F(ShopTest, APurchaseEndsInExactlyOneWay) {
  // Reports the failure before Purchase returns, so the popup can be checked right after the tap,
  // without waiting.
  struct BrokenStore : LocalStore {
    void Purchase(const std::string&, std::function<void(ePurchaseResult)> onEnd) override {
      onEnd(ePurchaseResult::Failed);
    }
  };
  OpenShop("Store");
  Tap("growth.1/Buy");
  // Declining brings a second popup to close, and no candy may come of it.
  Tap("Popup/Left");
  Confirm();
  EXPECT_EQ(UserProperty::Candy.Value(), 0);

  Tap("growth.1/Buy");
  for (int popup = 0; popup < 3; ++popup) Confirm();
  const ShopDB& pack = GameData::Instance().ShopDic["growth.1"];
  EXPECT_EQ(UserProperty::Candy.Value(), pack.CandyCount + pack.BonusCount);
  EXPECT_FALSE(IsVisible("growth.1"));

  Ruler().ShopIAPPart->Seller = std::make_unique<BrokenStore>();
  Tap("growth.2/Buy");
  EXPECT_NE(app().UI->ShownPopup()->Content.find("DISCONNECT"), std::string::npos);
  EXPECT_EQ(UserProperty::PurchasedGrowthPackages.size(), 1u);
  EXPECT_FALSE(app().UI->Blocker->IsActive());
}

TEST_F(ShopTest, TheGiftBeastSurvivesAKillBeforeItsPopupIsClosed) {
  // The first four packages count as bought, which leaves the fifth to buy.
  OpenShop("Store", [] { UserProperty::PurchasedGrowthPackages = {"growth.1", "growth.2", "growth.3", "growth.4"}; });
  Tap("growth.5/Buy");
  // Only the first popup is answered before the restart, so the beast must be saved by then, not
  // when the last popup closes.
  Confirm();
  Crash();
  ASSERT_EQ(UserProperty::BeastInLobby.size(), 1u);
  EXPECT_EQ(UserProperty::BeastInLobby[0]->ID, 1000350);
  EXPECT_TRUE(UserProperty::BeastInLobby[0]->IsLock);
  EXPECT_TRUE(UserProperty::BeastKnownDic[1000350]);
}

TEST_F(ShopTest, ProductsWithEqualTermsKeepTheirTableOrder) {
  // Copying the whole entry gives both products equal terms, so sorting by terms cannot tell them
  // apart.
  OpenShop("Store", [] { GameData::Instance().ShopDic["candy.2"] = GameData::Instance().ShopDic["candy.1"]; });
  const auto& rows = Ruler().ShopIAPPart->ItemDic;
  // Compares the addresses of the parent's children, so both their order and their number have to
  // match.
  EXPECT_EQ(rows["candy.1"]->Owner().Parent()->Children(),
            (std::vector{&rows["candy.1"]->Owner(), &rows["candy.2"]->Owner()}));
}

}  // namespace
}  // namespace skarn
