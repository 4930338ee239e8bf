#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/ui/Button.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "menus/tutorial/UITutorial.h"
#include "support/GameTest.h"

namespace skarn {
namespace {

using TutorialTest = GameTest;

TEST_F(TutorialTest, TheLevelUpLessonKeepsTheOtherRowOffWhileGoldComesIn) {
  OpenTitle();
  UserProperty::Tutorial = 700;
  for (const int grade : {1, 2}) UserProperty::BeastKnownDic[BeastIDOfGrade(grade)] = true;
  UserProperty::SaveData(true);
  EnterWorld();
  const auto button = [](int grade) { return Ruler().LevelBeast->ItemDic[BeastIDOfGrade(grade)]->LevelUp; };

  ASSERT_TRUE(RunUntil([this] { return IsVisible("Tutorial/Arrow"); }));
  Tap("Faker");  // the upgrade tab
  ASSERT_TRUE(RunUntil([this] { return IsVisible("Tutorial/Arrow"); }));
  UserProperty::Gold.Add(1000);  // as the battle's coins do, which reloads the rows
  Step();
  EXPECT_TRUE(button(2)->Enabled());
  EXPECT_FALSE(button(1)->Enabled()) << "the guide points at the other row";

  for (int tap = 0; tap < 2; ++tap) {
    Tap("Faker");
    Step();
    Step();
    EXPECT_FALSE(button(1)->Enabled()) << "nor after the level-up has reloaded the rows";
    ASSERT_TRUE(RunUntil([this] { return IsVisible("Tutorial/Arrow"); }));
  }
  ASSERT_EQ(UserProperty::Tutorial, 800);
  Tap("Faker");  // back to the lobby's tab, where both rows may be paid again
  ASSERT_TRUE(RunUntil([&] { return button(1)->Enabled() && button(2)->Enabled(); }));
}

// Such as an edited save, or one of another version: the summoning lesson could never be done in a full lobby.
TEST_F(TutorialTest, ASaveThatPlayedPastTheOpeningLessonsEntersTheWorldWithoutThem) {
  OpenTitle();
  UserProperty::Tutorial = int(eTutorial::Intro);
  for (int i = 0; i < 60; ++i) {
    UserProperty::BeastInLobby.push_back(
        std::make_shared<BeastData>(BeastIDOfGrade(1), ++UserProperty::SerialBeast, false, 1.0f));
  }
  UserProperty::SaveData(true);
  OpenTitle();
  EnterWorld();
  Run(3);
  EXPECT_EQ(UserProperty::Tutorial, Tuning::kTutorialFinished);
  EXPECT_FALSE(IsVisible("Tutorial/Arrow"));
  EXPECT_EQ(UserProperty::BeastInLobby.size(), 60u);
}

}  // namespace
}  // namespace skarn
