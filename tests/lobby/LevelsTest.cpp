/*
 * Buys levels in the lobby by single taps and held buttons, and checks what follows: row states,
 * account level-up windows, the tabs they open and quest rewards. Where a test sets an account
 * level directly, it also has to queue the window with EnqueueAccountLevelUp or refresh the rows
 * with ReloadInfo. Timing is part of what is tested, so the lengths of the runs and holds decide
 * whether a press counts as a tap or a repeat, and whether a window counts as seen.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "lobby/WorkshopTest.h"
#include "lobby/levels/UILevelBattle.h"
#include "lobby/levels/UILevelBattleItem.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "lobby/levels/UILevelCreate.h"
#include "lobby/levels/UILevelCreateItemOverClock.h"
#include "lobby/touch/HoldButtons.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

class LevelsTest : public WorkshopTest {
 protected:
  // The id may belong to either form, since a mutant has a row of its own. It must have a row,
  // because the entry is dereferenced unchecked.
  static UILevelBeastItem& row(int id) { return *Ruler().LevelBeast->ItemDic[id]; }

  void OpenBeastPage() {
    // At the last account level, spending opens no window over the page.
    Enter([] {
      UserProperty::AccountLevel.SetValue(Tuning::kMaxAccountLevel);
      // The gold has to outlast well over a hundred purchases in a row, so that cost does not cut
      // a hold short.
      UserProperty::Gold.SetValue(1e30);
    });
    Tap("UpgradeTab");
    Run(0.5f);
  }
};

TEST_F(LevelsTest, AHeldButtonRepeatsAtItsCadenceUntilTheFingerLifts) {
  OpenBeastPage();
  UILevelBeastItem& item = row(kFirst);
  std::vector<std::int64_t> frames;
  item.LevelUp->OnClick.Add([&] { frames.push_back(Time::Frame()); });
  // Gaps are the frames between successive clicks, counted from the click with index FromClick. In
  // the second case clicks 0 and 1 are 20 frames apart, then come 18, 18 and 16. The accelerating
  // button reaches at click 17 the same 2, 2, 1, 1 that the plain one reaches at click 112.
  const struct {
    bool Accelerates;
    std::size_t FromClick;
    std::vector<std::int64_t> Gaps;
  } cases[] = {{false, 112, {2, 2, 1, 1}}, {true, 0, {20, 18, 18, 16}}, {true, 17, {2, 2, 1, 1}}};
  for (const auto& c : cases) {
    // The listener is added once and serves all three cases, so the record has to be emptied
    // before each.
    frames.clear();
    item.HoldLevelUp->IsAccelType = c.Accelerates;
    finger.Press(OnScreen(item.LevelUp->Owner().Position()));
    Run(0.7f);
    // A hold of 0.7 seconds is still within the initial delay, so no click has come yet.
    EXPECT_TRUE(frames.empty());
    // Four gaps need five clicks. From click 112 the last index read is 116, so 117 entries must
    // exist.
    ASSERT_TRUE(RunUntil([&] { return frames.size() > c.FromClick + c.Gaps.size(); }));
    finger.Release();
    for (std::size_t i = 0; i < c.Gaps.size(); ++i) {
      EXPECT_EQ(frames[c.FromClick + i + 1] - frames[c.FromClick + i], c.Gaps[i]);
    }
    const std::size_t clicks = frames.size();
    Run(1);
    EXPECT_EQ(frames.size(), clicks);
  }
}

TEST_F(LevelsTest, AFingerDriftingOnAHeldButtonGoesOnRepeatingAndLeavingItStops) {
  OpenBeastPage();
  UILevelBeastItem& item = row(kFirst);
  int clicks = 0;
  item.LevelUp->OnClick.Add([&] { ++clicks; });
  const Vec2 middle = OnScreen(item.LevelUp->Owner().Position());
  finger.Press(middle);
  Run(1);
  finger.MoveTo(middle + Vec2(20, -12));  // past the distance at which a drag begins
  const int beforeRest = clicks;
  Run(0.5f);
  EXPECT_GT(clicks, beforeRest + 5);
  EXPECT_TRUE(item.HoldLevelUp->IsButtonHold);

  finger.MoveTo(middle - Vec2(200, 0), 0.1f);
  // The count is read once the finger has arrived outside, since clicks may still come on the way.
  // The finger stays down, so it is leaving the button that stops the repeat, not lifting.
  const int offTheButton = clicks;
  Run(0.5f);
  EXPECT_EQ(clicks, offTheButton);
  EXPECT_FALSE(item.HoldLevelUp->IsButtonHold);
  finger.Release();
}

TEST_F(LevelsTest, BothFormsShareALevelThatEndsAtTheLast) {
  OpenBeastPage();
  UserProperty::BeastLevel[kFirst].SetValue(GameData::BeastMaxLevel - 1);
  // Ten times the cost leaves plenty after the purchase, so the buttons end up disabled by the
  // level and not by lack of gold.
  UserProperty::Gold.SetValue(db().GetBeastLevelUpCost(kFirst) * 10);
  Tap("MutantForm");
  Tap("MutantItem/LevelUp");
  // The level was bought on the mutant's row, yet the normal form's row has to show it too.
  for (const int id : {kFirst, MutantBeastID(kFirst)}) {
    EXPECT_EQ(row(id).Level->Text, std::to_string(GameData::BeastMaxLevel));
    EXPECT_FALSE(row(id).LevelUp->Enabled());
    EXPECT_TRUE(row(id).MaxLevelMask->ActiveSelf());
  }
}

TEST_F(LevelsTest, AFreeLevelIsAffordableWithAFullGauge) {
  Enter();
  UserProperty::Gold.SetValue(0);
  // With no gold and no cost, a plain ratio would be zero over zero. The gauge is expected to read
  // 1 and the button to be enabled.
  row(kFirst).SetButtonStateGold(0);
  EXPECT_TRUE(row(kFirst).LevelUp->Enabled());
  EXPECT_EQ(row(kFirst).CostGauge->GetValue(), 1);
}

TEST_F(LevelsTest, QueuedAccountLevelsShowInTurnPayOnceAndOpenTheirTabs) {
  Enter([] { UserProperty::AccountLevel.SetValue(1); });
  EXPECT_FALSE(IsVisible("ShopTab"));
  UserProperty::AccountLevel.SetValue(3);
  // Both windows are queued before time runs, so the second has to wait until the first is closed.
  Ruler().EnqueueAccountLevelUp(2);
  Ruler().EnqueueAccountLevelUp(3);

  const UILevelAccountWindow& window = *LobbyScene().AccountLevelUp;
  std::int64_t candy = kCandy;
  for (const int level : {2, 3}) {
    Run(1);
    // Each reward is paid when its own window shows: with level 2 on screen, the candy of level 3
    // has not been added yet.
    candy += db().AccountDic[level].CandyReward;
    EXPECT_EQ(window.Level->Text, std::to_string(level));
    EXPECT_EQ(UserProperty::Candy.Value(), candy);
    EXPECT_EQ(window.SubWindow->Owner().GetAllInChildren<Label>().size(), 3u) << "a heading and two lines";
    Tap("AccountLevelUpWindow/Okay");
  }
  EXPECT_FALSE(window.IsWindowOpen());
  // A closed window must not leave its back key handler behind.
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);
  EXPECT_TRUE(IsVisible("ShopTab") && IsVisible("RewardsTab"));
  EXPECT_FALSE(IsVisible("GearTab"));
}

// The player taps one row, which raises the account a level, and then the next row as the level-up window ends its
// fade, on the dimmer beside the window. That tap must leave the window up, to be closed once it has been seen.
TEST_F(LevelsTest, ATapBesideAFreshLevelUpWindowLeavesItUpAndThePurchaseToFollow) {
  Enter([] {
    UserProperty::Gold.SetValue(1e9);
    // One point short of the mark in row 70, the first purchase lifts the account to level 71.
    UserProperty::AccountEXP = GameData::Instance().AccountDic[70].EXP - 1;
  });
  Tap("MainMenu/UpgradeTab");
  Tap("UpgradeTabs/BattleTab");
  const UILevelAccountWindow& window = *LobbyScene().AccountLevelUp;
  const auto buttonOf = [](eBattleItem type) {
    return OnScreen(Ruler().LevelBattle->ItemDic[type]->LevelUp->Owner().Position());
  };
  IntEnc& second = UserProperty::BattleFuncLevel[eBattleItem::GoldCriChance];
  const int secondBefore = second.Value();

  finger.Tap(buttonOf(eBattleItem::GoldPower));
  ASSERT_TRUE(window.IsWindowOpen());
  // The button becomes enabled as the fade ends, which is the moment the hasty second tap is meant
  // to hit.
  ASSERT_TRUE(RunUntil([&] { return window.Okay->Enabled(); }, 2));
  finger.Tap(buttonOf(eBattleItem::GoldCriChance));
  Run(0.2f);
  EXPECT_TRUE(window.IsWindowOpen() && window.Owner().IsActive()) << "the tap closed the window unseen";
  EXPECT_EQ(second.Value(), secondBefore) << "the window covers the row";

  // With this wait the window has been up long enough to count as seen, so the same tap now closes
  // it.
  Run(0.5f);
  finger.Tap(buttonOf(eBattleItem::GoldCriChance));
  Run(0.2f);
  EXPECT_FALSE(window.IsWindowOpen()) << "a tap beside a window that has been seen closes it";
  finger.Tap(buttonOf(eBattleItem::GoldCriChance));
  // Exactly one more level shows that the tap which closed the window did not also buy from the
  // row beneath it.
  EXPECT_EQ(second.Value(), secondBefore + 1);
  EXPECT_EQ(UserProperty::AccountLevel.Value(), 71);
}

// A round level pays a thousand candy and more; the level-up window groups its digits as the purse does.
TEST_F(LevelsTest, ALevelUpGroupsTheDigitsOfItsReward) {
  constexpr int kRoundLevel = 100;
  Enter([] { UserProperty::AccountLevel.SetValue(kRoundLevel); });
  Ruler().EnqueueAccountLevelUp(kRoundLevel);
  Run(1);
  const UILevelAccountWindow& window = *LobbyScene().AccountLevelUp;
  const AccountDB& reward = db().AccountDic[kRoundLevel];
  // Below a thousand there is no separator to show, and the comparison would prove nothing about
  // grouping. 1000 has to read 1,000.
  ASSERT_GE(reward.CandyReward, 1000);
  EXPECT_EQ(window.Candy->Text, Format("{0:#,##0}", reward.CandyReward));
  EXPECT_EQ(window.Meat->Text, Format("{0:#,##0}", reward.MeatReward));
}

TEST_F(LevelsTest, HoldingACollectButtonTakesEveryReadyRewardAndNoMore) {
  constexpr int kFirstReady = 2, kFirstUnready = 5;  // the stage quest's goals are 20 stages apart, and 100 is clear
  Enter([] { UserProperty::QuestLevel[eQuest::Stage].SetValue(kFirstReady); });
  // Level 5 asks for 20 stages more than have been cleared, so the rewards at levels 2, 3 and 4
  // can be taken and the hold must stop at 5.
  ASSERT_EQ(db().QuestDic[eQuest::Stage].Value[kFirstUnready].Factor, UserProperty::MaxClearStage.Value() + 20);
  Tap("RewardsTab");
  const Node& collect = *playtest::FindActive("Quest_Stage/Collect").at(0);
  finger.ScrollTo(collect);
  // This hold ends before repeating starts, so it collects once, from 2 to 3. The longer hold
  // below takes the remaining two.
  finger.Hold(OnScreen(collect.Position()), 0.7f);
  EXPECT_EQ(UserProperty::QuestLevel[eQuest::Stage].Value(), kFirstReady + 1) << "a press that ends early is a tap";
  finger.Hold(OnScreen(collect.Position()), 2);
  EXPECT_EQ(UserProperty::QuestLevel[eQuest::Stage].Value(), kFirstUnready);
}

// The overclock opens above the last account level: the last level's window does not offer it and its row stays
// hidden, yet the row is built and shows for an account at its opening level.
TEST_F(LevelsTest, TheOverclockOpensAboveTheLastAccountLevel) {
  constexpr int kLast = Tuning::kMaxAccountLevel;
  ASSERT_GT(db().CreateFuncActiveDic[eLobbyStatus::OverClock], kLast);
  Enter([] { UserProperty::AccountLevel.SetValue(kLast - 1); });
  const Node& overclock = LobbyScene().LevelCreateItemOverclock->Owner();
  EXPECT_FALSE(overclock.ActiveSelf());

  UserProperty::AccountLevel.SetValue(kLast);
  Ruler().EnqueueAccountLevelUp(kLast);
  Run(1);
  const std::string name = Localize::Word(GameData::GetStringIDLobbyFuncItemName(eLobbyStatus::OverClock));
  // An empty name would be found in every line of text, which would make the search below
  // meaningless.
  ASSERT_FALSE(name.empty());
  const auto lines = LobbyScene().AccountLevelUp->SubWindow->Owner().GetAllInChildren<Label>();
  EXPECT_TRUE(
      std::ranges::none_of(lines, [&](const Label* line) { return line->Text.find(name) != std::string::npos; }));
  Tap("AccountLevelUpWindow/Okay");
  EXPECT_FALSE(overclock.ActiveSelf());

  UserProperty::AccountLevel.SetValue(db().CreateFuncActiveDic[eLobbyStatus::OverClock]);
  // Setting the level directly queues no window, so the page is told to reload before its row is
  // checked.
  Ruler().LevelCreate->ReloadInfo();
  EXPECT_TRUE(overclock.ActiveSelf());
}

}  // namespace
}  // namespace skarn
