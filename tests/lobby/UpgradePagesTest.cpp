/*
 * Plays the lobby's upgrade pages as a player would and checks what the rows show against the
 * wallet and the GameData tables. A test calls Enter, whose edit runs after the fixture's defaults
 * and so can replace them, then Open to reach a tab and Buy or a hold to spend. UserProperty holds
 * the state that the game and the tests share, so a price or balance that a purchase will change
 * is read before the tap. Levels written straight into it reach the rows through ReloadInfo or the
 * next change of the wallet.
 */
#include "app/text/Localize.h"
#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/invention/UILevelInvent.h"
#include "lobby/invention/UILevelInventItem.h"
#include "lobby/levels/UILevelBattle.h"
#include "lobby/levels/UILevelBattleItem.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "lobby/levels/UILevelCreate.h"
#include "lobby/levels/UILevelCreateItemCreatorUpgrade.h"
#include "lobby/touch/HoldButtons.h"
#include "menus/shop/UIShopGamePartItem.h"

namespace skarn {
namespace {

constexpr int kGloves = 1910101;  // raises the power of kFirst's role

class UpgradePagesTest : public WorkshopTest {
 protected:
  // The enum's type alone picks the page. Beast rows are keyed by a plain id instead, so tests
  // reach them through LevelBeast itself.
  static UILevelCreateItem& Row(eLobbyStatus type) { return *Ruler().LevelCreate->ItemDic[type]; }
  static UILevelBattleItem& Row(eBattleItem type) { return *Ruler().LevelBattle->ItemDic[type]; }
  static UILevelInventItem& Row(eInvent type) { return *Ruler().LevelInvent->ItemDic[type]; }

  void Open(const std::string& tab) {
    Tap("MainMenu/UpgradeTab");
    Tap("UpgradeTabs/" + tab);
    Step(2);
  }
  // Worked out afresh on each call, because scrolling moves the row and an earlier position would
  // miss the button.
  static Vec2 ButtonOf(const UILevelItem& row) { return OnScreen(row.LevelUp->Owner().Position()); }
  void Buy(const UILevelItem& row) {
    // The scroll has to come first: ButtonOf reads where the button is at that moment.
    finger.ScrollTo(row.Owner());
    finger.Tap(ButtonOf(row));
  }
};

TEST_F(UpgradePagesTest, RowsAppearAtTheirAccountLevels) {
  Enter([] { UserProperty::AccountLevel.SetValue(13); });
  EXPECT_TRUE(Row(eLobbyStatus::AutoUnion).Owner().ActiveSelf());
  EXPECT_FALSE(Row(eLobbyStatus::AutoCreate).Owner().ActiveSelf());
  EXPECT_TRUE(Row(eBattleItem::CandyCriChance).Owner().ActiveSelf());
  EXPECT_FALSE(Row(eBattleItem::GoldCriRatio).Owner().ActiveSelf());

  // No page is opened and ReloadInfo is not called, so the rows have to catch up from the new
  // level and one candy alone.
  UserProperty::AccountLevel.SetValue(15);
  UserProperty::Candy.Add(1);
  EXPECT_TRUE(Row(eLobbyStatus::AutoCreate).Owner().ActiveSelf());
  EXPECT_TRUE(Row(eBattleItem::GoldCriRatio).Owner().ActiveSelf());
  EXPECT_FALSE(Row(eLobbyStatus::OverClock).Owner().ActiveSelf());
}

TEST_F(UpgradePagesTest, EveryCreatorRowSellsItsLevelsUpToTheLast) {
  Enter();
  Open("CreatorTab");
  for (const auto& [type, row] : Ruler().LevelCreate->ItemDic) {
    // Overclock sells a timed run at a fixed cost, and buying it closes the page, which would stop
    // this loop.
    if (type == eLobbyStatus::OverClock) continue;
    SCOPED_TRACE(EnumName(type));
    const int level = UserProperty::LobbyFuncLevel[type].Value();
    // The cost depends on the level that Buy is about to raise, so the balance to expect is fixed
    // beforehand.
    const std::int64_t left = UserProperty::Candy.Value() - db().GetLobbyStatusLevelUpCost(type);
    Buy(*row);
    EXPECT_EQ(row->Level->Text, std::to_string(level + 1));
    EXPECT_EQ(UserProperty::Candy.Value(), left);
  }
  // The lobby's own counters and buttons, outside the page, must have followed the purchases too.
  EXPECT_EQ(LobbyScene().BeastMaxCount->Text, std::to_string(db().LobbySpace()));
  EXPECT_EQ(LobbyScene().BeastCreator->MaxCount->Text, std::to_string(db().CreatorMaxStack()));
  EXPECT_TRUE(IsVisible("AutoSummon") && IsVisible("AutoMerge") && UserProperty::ActiveCreatorUpgrade);

  // The creator upgrade also waits for discoveries, so a high grade is made known before the rows
  // are judged at their last levels.
  UserProperty::SetBeastDiscovery(BeastIDOfGrade(35));
  // A last level below zero is stored as 0. These writes bypass the purchase, hence the ReloadInfo
  // that follows.
  for (auto& [type, level] : UserProperty::LobbyFuncLevel) level.SetValue(std::max(db().LastLevel(type), 0));
  Ruler().LevelCreate->ReloadInfo();
  for (const auto& [type, row] : Ruler().LevelCreate->ItemDic) {
    if (type != eLobbyStatus::OverClock) {
      EXPECT_TRUE(row->MaxLevelMask->ActiveSelf() && !row->LevelUp->Enabled()) << EnumName(type);
    }
  }
}

TEST_F(UpgradePagesTest, ADiscoveryUnlocksTheCreatorUpgrade) {
  // With grade 4 the highest known, level 4 of this upgrade is still closed. Announcing grade 6
  // must open it at once, with no step or reload between.
  Enter([] { UserProperty::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].SetValue(4); });
  const auto& row = *LobbyScene().LevelCreateItemCreatorUpgrade;
  EXPECT_TRUE(row.DeactiveMask->ActiveSelf() && !row.LevelUp->Enabled());
  Ruler().RequestAnnounceNewBeast(BeastIDOfGrade(6));
  EXPECT_TRUE(!row.DeactiveMask->ActiveSelf() && row.LevelUp->Enabled());
}

TEST_F(UpgradePagesTest, HoldingABattleRowRepeatsUntilItsLastLevel) {
  Enter([] {
    UserProperty::AccountLevel.SetValue(999);  // the last: spent gold opens no level-up window
    UserProperty::Gold.SetValue(1e30);
    UserProperty::Candy.SetValue(1'000'000'000);
    // Three levels are left on each row, few enough for one hold to buy them all and then run on
    // against the end.
    for (auto& [type, level] : UserProperty::BattleFuncLevel) level.SetValue(db().LastLevel(type) - 3);
  });
  Open("BattleTab");
  for (const auto& [type, row] : Ruler().LevelBattle->ItemDic) {
    SCOPED_TRACE(EnumName(type));
    // Read again for each row, since the wallet carries over from one to the next.
    const std::int64_t candy = UserProperty::Candy.Value();
    finger.ScrollTo(row->Owner());
    finger.Hold(ButtonOf(*row), 2);
    EXPECT_EQ(UserProperty::BattleFuncLevel[type].Value(), db().LastLevel(type));
    EXPECT_TRUE(row->MaxLevelMask->ActiveSelf());
    // Comparing the two booleans catches both mistakes: a gold row that takes candy and a candy
    // row that takes none.
    EXPECT_EQ(UserProperty::Candy.Value() < candy, IsPaidInCandy(type));
    EXPECT_EQ(row->HoldLevelUp->IsAccelType, IsPaidInCandy(type));
  }
}

// Gold comes in while a page is out of sight as well as while it shows; either way its buttons follow the wallet.
TEST_F(UpgradePagesTest, PricesInGoldAreCurrentWhenAPageOpensAndWhileItShows) {
  Enter([] {
    UserProperty::AccountLevel.SetValue(999);  // the last: spent gold opens no level-up window
    UserProperty::Gold.SetValue(0);
  });
  const struct {
    std::string Tab, SubTab;
    // The buttons are fetched before any page opens, so the loop checks the same widgets hidden
    // and shown.
    Ref<Button> Buy;
  } pages[] = {{"MainMenu/UpgradeTab", "UpgradeTabs/BeastsTab", Ruler().LevelBeast->ItemDic[kFirst]->LevelUp},
               {"MainMenu/UpgradeTab", "UpgradeTabs/BattleTab", Row(eBattleItem::GoldPower).LevelUp},
               {"MainMenu/ShopTab", "ShopTabs/GoodsTab", LobbyScene().ShopGameMeatGoldItem->BuyButton}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.SubTab);
    // Leaving for the lobby first puts the page out of sight, so the gold arrives while it is
    // hidden.
    Tap("MainMenu/LobbyTab");
    UserProperty::Gold.SetValue(1e30);
    Tap(page.Tab);
    Tap(page.SubTab);
    EXPECT_TRUE(page.Buy->Enabled());
    // Now the page is showing, and the button must go dead without a step or a new visit.
    UserProperty::Gold.SetValue(0);
    EXPECT_FALSE(page.Buy->Enabled());
  }
}

// A row writes its numbers out again only when they change, yet follows every change: level, price and language.
TEST_F(UpgradePagesTest, ABeastRowFollowsItsLevelAndTheLanguageAsCoinsLand) {
  Enter();
  UILevelBeastItem& row = *Ruler().LevelBeast->ItemDic[kFirst];
  // Sets the level, then adds one gold as the change that makes the row look again. The expected
  // texts are computed at that moment, so they include the current equipment and language.
  const auto shows = [&](int level) {
    SCOPED_TRACE(level);
    UserProperty::BeastLevel[kFirst].SetValue(level);
    UserProperty::Gold.Add(1);
    EXPECT_EQ(row.Level->Text, std::to_string(level));
    EXPECT_EQ(row.Power->Text, Localize::Unit(db().GetBeastPower(kFirst)));
    EXPECT_EQ(row.Cost->Text, Localize::Gold(db().GetBeastLevelUpCost(kFirst)));
  };
  Open("BeastsTab");
  // The repeated 2 covers a coin that changes nothing on the row: its texts must stay right when
  // there is nothing new to write.
  for (const int level : {1, 2, 2, GameData::BeastMaxLevel - 40}) shows(level);
  const std::string unequipped = row.Power->Text;
  // The level stays the same here, so a row that watched only its level would keep the old power.
  UserProperty::EquipList.push_back(std::make_shared<EquipData>(kGloves, 30, EquipPlace::kFirstSet));
  shows(GameData::BeastMaxLevel - 40);
  EXPECT_NE(row.Power->Text, unequipped) << "gloves raise its power at the next coin";
  const std::string english = row.Cost->Text;
  // Constructing a Localize switches the language of the whole game. Level and price stay as they
  // were, so only the language can change the text.
  Localize{eLang::DE};
  shows(GameData::BeastMaxLevel - 40);
  EXPECT_NE(row.Cost->Text, english) << "a large price has a unit word";
  Localize{eLang::EN};
  shows(GameData::BeastMaxLevel - 40);
  EXPECT_EQ(row.Cost->Text, english);
}

TEST_F(UpgradePagesTest, ASecondOverclockRestartsTheOneRunAndAPauseHoldsIt) {
  Enter();
  // This is the account level at which the overclock row appears.
  UserProperty::AccountLevel.SetValue(db().CreateFuncActiveDic[eLobbyStatus::OverClock]);
  Ruler().LevelCreate->ReloadInfo();
  for (const auto& [id, isKnown] : UserProperty::BeastKnownDic)
    UserProperty::SetBeastDiscovery(id);  // no window interrupts
  for (int purchase = 0; purchase < 2; ++purchase) {
    // The page closes on each purchase and has to be opened again for the second.
    Open("CreatorTab");
    Buy(Row(eLobbyStatus::OverClock));
    EXPECT_FALSE(IsVisible("CreatorLevelPage"));
    Run(5);
    // A run lasts 60, so 5 later 55 remain, after the second purchase as after the first. Had the
    // second been added to the first, about 110 would remain.
    EXPECT_NEAR(UserProperty::OverClockRemainTime, 55, 0.3);
  }
  EXPECT_EQ(UserProperty::OverClockExecuteCount.Value(), 2);
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy - 2 * GameData::OverClockCost);

  // Without the hold, these 5 would bring the remaining time down to about 50.
  app().RequestPauseGame();
  Run(5);
  app().RequestResumeGame();
  EXPECT_NEAR(UserProperty::OverClockRemainTime, 55, 0.3);

  // About 55 remain, so a limit of 56 leaves room for one run and not for a second behind it.
  ASSERT_TRUE(RunUntil([] { return IsToastShown(50300077); }, 56));
  EXPECT_GT(UserProperty::BeastUnionCount.Value(), 150u);
  // The wallet still holds what Enter put there, so the unions of the run cost no meat.
  EXPECT_EQ(UserProperty::Meat.Value(), kMeat);
}

TEST_F(UpgradePagesTest, APickedInventionGoesToTheTopUntilTheCandyRunsOut) {
  // A pick costs 100: 299 pays for two and leaves 99, too little for the third.
  Enter([] { UserProperty::Candy.SetValue(299); });
  int picks = 0;
  // Declared after picks and so destroyed before it, as the handler refers to that counter.
  Subscriptions listening;
  listening.Add(Ruler().LevelInvent->OnClickInventBroadcaster().Subscribe([&] { ++picks; }));
  Open("InventionsTab");
  EXPECT_TRUE(IsVisible("NoneInvented"));
  // On an invention row Cost holds a percentage, not a price.
  EXPECT_EQ(Row(eInvent::AddAtk).Cost->Text, "7.04%");
  EXPECT_EQ(Row(eInvent::AddUpgradeChance).Owner().SiblingIndex(), 0);
  EXPECT_EQ(Row(eInvent::WreckBreakGoldChance).Owner().SiblingIndex(), 6);

  for (int pick = 0; pick < 3; ++pick) {
    Tap("Bench/Invent");
    // The third tap buys nothing, so this is still the row of the second pick: it stays on top but
    // must not play its effect again.
    const UILevelInventItem& latest = Row(UserProperty::GetInventListTimeOrder().back());
    EXPECT_EQ(latest.Owner().SiblingIndex(), 0);
    EXPECT_EQ(latest.PickedFXObj->ActiveSelf(), pick < 2);
    // Gives the effect time to end; otherwise the third pass could find the second pick's still
    // active.
    Run(1);
  }
  EXPECT_EQ(picks, 2);
  EXPECT_EQ(UserProperty::Candy.Value(), 99);
  EXPECT_FALSE(LobbyScene().LevelInventBind->InventButton->Enabled() || IsVisible("NoneInvented"));
}

TEST_F(UpgradePagesTest, PicksFollowTheWeightsOfTheUnfinishedInventions) {
  Enter();
  std::vector<eInvent> finished = EnumValues<eInvent>();
  // With every invention finished there is nothing to draw, and the result is empty.
  EXPECT_FALSE(UILevelInvent::SelectRandomInventItem(finished));
  std::erase(finished, eInvent::AddUpgradeChance);    // weighs 10
  std::erase(finished, eInvent::WreckHitMeatChance);  // 30
  int rare = 0;
  for (int draw = 0; draw < 400; ++draw) {
    Step();  // the draw is seeded by the clock
    const eInvent picked = UILevelInvent::SelectRandomInventItem(finished).value();
    ASSERT_EQ(std::count(finished.begin(), finished.end(), picked), 0);
    rare += picked == eInvent::AddUpgradeChance;
  }
  // Weights 10 and 30 give the rare one a quarter of 400 draws, which is 100. The standard
  // deviation is about 8.7, so a margin of 30 seldom fails by chance.
  EXPECT_NEAR(rare, 100, 30);

  // Levels are raised one at a time until the table calls them the last, since that differs by
  // type.
  for (auto& [type, invention] : UserProperty::InventLevel) {
    while (!db().IsInventMaxLevel(type)) ++invention.Level;
  }
  Ruler().LevelInvent->ReloadInfo();
  EXPECT_TRUE(LobbyScene().LevelInventBind->InventAllCompleteMask->ActiveSelf());
  EXPECT_EQ(Row(eInvent::AddAtk).Level->Text, "MAX");
  EXPECT_EQ(Row(eInvent::AddAtk).Cost->Text, "-%");
}

}  // namespace
}  // namespace skarn
