#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "platform/developer/CheckFrameRate.h"
#include "platform/developer/DeveloperCheat.h"
#include "platform/developer/LogHandler.h"
#include "platform/developer/PathHelper.h"
#include "platform/developer/SceneAids.h"
#include "platform/developer/TutorialElement.h"
#include "platform/developer/UnionCalculator.h"
#include "support/GameTest.h"

namespace skarn {
namespace {

class CheatTest : public GameTest {
 protected:
  void SetUp() override {
    EnterWorldPastTutorial();
    ASSERT_TRUE(World::FindAll<DeveloperCheat>().empty());
    Node::Create("Cheat").Add<DeveloperCheat>();
  }
  // Holds the keys for one frame.
  void Press(std::initializer_list<Key> keys) {
    // One step sees the keys down and the next sees them released, so the same key counts as a new
    // press the next time.
    for (const bool down : {true, false}) {
      for (const Key key : keys) Input::FeedKey(key, down);
      Step();
    }
  }
};

TEST_F(CheatTest, BindingsThatHoldTogetherRunInOrderAndCountersStopAtZero) {
  Press({Key::Shift, Key::Digit1});
  EXPECT_EQ(UserProperty::Meat.Value(), 0);
  Press({Key::Control, Key::V});
  EXPECT_EQ(UserProperty::InventLevel.begin()->second.Level, 11);
  Press({Key::Control, Key::RightBracket});
  EXPECT_EQ(UserProperty::BeastUnionCount.Value(), 50u);
  Press({Key::Alt, Key::LeftBracket});
  EXPECT_EQ(UserProperty::BeastUnionCount.Value(), 0u);
  Press({Key::F6});
  // The stage does not change within the key's own frame, so the test runs on until it has.
  EXPECT_TRUE(RunUntil([] { return UserProperty::CurrentStage.Value() == 11; }));
}

TEST_F(CheatTest, ASelectionInAnEmptyListDoesNothing) {
  // Both lists are emptied while the new component takes its first step, so its selections are
  // made from nothing. They are put back afterwards, and the keys below then act while items and
  // inventions exist again.
  const auto items = std::exchange(GameData::Instance().EquipItemDic, {});
  const auto inventions = std::exchange(UserProperty::InventLevel, {});
  Step();  // the keys take their lists
  GameData::Instance().EquipItemDic = items;
  UserProperty::InventLevel = inventions;

  Press({Key::O, Key::P, Key::I, Key::B, Key::N, Key::V});
  EXPECT_TRUE(UserProperty::EquipList.empty());
  EXPECT_EQ(UserProperty::InventLevel.begin()->second.Level, 0);
}

TEST_F(CheatTest, ABurstRaisesBeastsForNoMeat) {
  const std::int64_t meat = UserProperty::Meat.Value();
  Press({Key::F12});
  Run(2);
  EXPECT_GT(UserProperty::BeastUnionCount.Value(), 5u);
  EXPECT_EQ(UserProperty::Meat.Value(), meat);
}

TEST_F(CheatTest, ASavedInvalidItemIsRepairedAtTheNextStart) {
  Press({Key::Alt, Key::U});
  ASSERT_EQ(UserProperty::EquipList.size(), 1u);
  EnterWorld();
  // An ID of 0 marks the invalid item. The loop also passes on an empty list, so the repair may
  // drop the item or replace it.
  for (const EquipDataPtr& item : UserProperty::EquipList) EXPECT_NE(item->ID, 0);
}

TEST(UnionCalculator, CountsUnionsByGradeAndBand) {
  const auto reports = UnionCalculator::CalcUnionMeatCount(6);
  // A beast of grade 6 takes 2^5 = 32 beasts of grade 1: 16 unions at grade 1, then 8, 4, 2 and 1,
  // which makes 31.
  EXPECT_TRUE(reports->Unions.starts_with("합성 횟수 총 31 번\n\n1 등급 :\t16 번\n"));
  EXPECT_TRUE(reports->Costs.starts_with("고기 소비\n\n5 등급 :\t30 번\n30 등급 :\t1 번\n60 등급 :\t0 번\n"));
  EXPECT_FALSE(UnionCalculator::CalcUnionMeatCount(0));
  EXPECT_FALSE(UnionCalculator::CalcUnionMeatCount(31));
}

using DeveloperAids = GameTest;

TEST_F(DeveloperAids, TheFrameMeterShowsRealFramesAtAnyTimeScale) {
  Node& node = Node::Create("Meter");
  const Label& label = node.Add<Label>();
  node.Add<CP_CheckFrameRate>();
  // At scale 0 game time stands still, and at scale 2 a meter counting game time would read 30.00.
  for (const float scale : {0.0f, 2.0f}) {
    Time::SetScale(scale);
    Run(0.6f);
  }
  EXPECT_EQ(label.Text, "60.00");
}

TEST_F(DeveloperAids, AnErrorStopsTheGameUntilItsPopupIsClosed) {
  OpenTitle();
  const LogHandler handler;
  LogHandler::HandleLog("harmless", "", LogType::Assert);
  EXPECT_FALSE(app().UI->ShownPopup());
  Errors::Report("on purpose");
  EXPECT_EQ(TakeErrors(), 1);
  EXPECT_EQ(Time::Scale(), 0);
  // The time scale is still 0 here, so the popup has to open and take the tap without game time.
  Run(0.5f);
  Tap("Popup/Right");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DeveloperAids, AStandInButtonForwardsOnlyWhileItsConditionHolds) {
  TutorialElement::Link link;
  link.Origin = &Node::Create("Real").Add<Button>();
  int clicks = 0;
  bool allowed = false;
  link.Origin->OnClick.Add([&] { ++clicks; });
  // The condition captures the flag by reference and is asked at each click, so the first click is
  // dropped and the second goes through.
  link.PrepareDummy(Node::Create("Guide"), [&] { return allowed; });
  link.Target->OnClick();
  allowed = true;
  link.Target->OnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(DeveloperAids, TheRatingButtonReachesThePlugin) {
  // The qualified name is needed because inside a fixture plain Test means testing::Test.
  const skarn::Test& tester = Node::Create("Tester").Add<skarn::Test>();
  Tap("ShowPopup");
  EXPECT_EQ(tester.Plugin.PopupsShown, 1);
}

TEST_F(DeveloperAids, PathsJoinWithOneSlashAndListingsSkipWhatIsExcepted) {
  using Vantorel::PathHelper;
  for (const char* folder : {"data", "/data/"}) {
    EXPECT_EQ(PathHelper::GetFullPersistantPath(folder, "a.bin"), data.Path() + "/data/a.bin");
  }
  EXPECT_EQ(PathHelper::GetFullPersistantPath("", ""), data.Path());
  for (const char* file : {"a.bin", "a.txt", "in/b.bin", "skipped/c.bin"}) data.Write(file, "");
  // The exception is a regular expression: "skip+ed$" matches the folder "skipped", so its c.bin
  // is left out, while the search still goes down into "in".
  EXPECT_EQ(PathHelper::GetPathListByFileExtension(data.Path(), "bin", "skip+ed$"),
            (std::vector{data.Path() + "/a.bin", data.Path() + "/in/b.bin"}));
}

}  // namespace
}  // namespace skarn
