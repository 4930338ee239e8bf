/*
 * Works through the menus around the lobby: options, the beast sheet, quest and library rewards,
 * and the cloud. Where something has to last, the test enters the world a second time and reads
 * what came back. The cloud tests put doubles for the sign-in and the store into the running game,
 * then answer its popups one by one. MenusTest supplies Answer, on which CloudTest builds
 * Transfer.
 */
#include "app/ui/UIBlocker.h"
#include "data/cloud/CloudService.h"
#include "data/device/PhoneInfo.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"
#include "engine/ui/Slider.h"
#include "lobby/WorkshopTest.h"
#include "platform/cloud/UIOptionUserID.h"
#include "platform/gameservice/GameService.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

class MenusTest : public WorkshopTest {
 protected:
  // Waits up to 30 for a popup and gives it half a second before the tap. A failed ASSERT leaves
  // only this helper, so the calling test runs on.
  void Answer(const std::string& button) {
    ASSERT_TRUE(RunUntil([] { return app().UI->ShownPopup(); }, 30));
    Run(0.5f);
    Tap("Popup/" + button);
  }
};

TEST_F(MenusTest, OptionsActAtOnceAndSurviveARestart) {
  Enter();
  Tap("TopBar/Option");
  Tap("Music/Volume");
  Tap("FrameRate/Left");
  Tap("Language/Left");
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  Tap("OptionWindow/Close");
  // A closed window must take its back key handler with it, or the next press would go to a window
  // no longer there.
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);

  EnterWorld();
  EXPECT_EQ(UserProperty::BGM, 5);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_EQ(Localize::Current(), eLang::KR);
}

// The options file is read back on every return from the background, and the game may be ended while it is away.
TEST_F(MenusTest, OptionsSurviveATripToTheBackgroundWithTheWindowOpen) {
  const std::string file = PhoneInfo::GetSavePath("Config");
  // Files are written behind the game's back, so the read waits for that work to finish; otherwise
  // it could see the older text. A missing file reads as empty.
  const auto stored = [&] {
    DataFolder::AwaitBehind();
    return DataFolder::Read(file).value_or("");
  };
  const auto shownRate = [] { return playtest::VisibleTextsBelow(*playtest::FindVisible("FrameRate/Choice")); };
  const auto music = [] { return playtest::FindVisible("Music/Volume")->Get<Slider>()->GetValue(); };
  Enter();
  Tap("TopBar/Option");
  Tap("FrameRate/Left");
  GoAway(1);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  EXPECT_EQ(shownRate(), std::vector<std::string>{"30 fps"});
  EXPECT_EQ(stored(), "10\n10\n0\nFalse\nTrue\nFalse\nTrue\n") << "written as the game left";
  Tap("OptionWindow/Close");
  EXPECT_EQ(stored(), "10\n10\n0\nFalse\nTrue\nFalse\nTrue\n");

  // Whatever the file holds on the return is what the game runs at, and what the open window shows.
  Tap("TopBar/Option");
  // The write must fall between leaving and returning: leaving saves the options over the file,
  // and returning reads it.
  Application::SetInBackground(true);
  ASSERT_TRUE(DataFolder::Write(file, stored().replace(0, 8, "3\n10\n1\n")));
  Application::SetInBackground(false);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_EQ(shownRate(), std::vector<std::string>{"60 fps"});
  EXPECT_EQ(music(), 3);
  Tap("OptionWindow/Close");
  // Closing saves what was read on the return; a window that had kept its old values would write
  // 10 and 0 back.
  EXPECT_EQ(stored(), "3\n10\n1\nFalse\nTrue\nFalse\nTrue\n");
}

// Each case is the levels of the two gold upgrades and of the invention, and whether a video's gold buff runs; the
// row reads basis, gear, upgrades, invention and total once its figures have rolled up.
TEST_F(MenusTest, TheBeastSheetsGoldRowAddsUpItsColumns) {
  struct Case {
    int gold, candy, invention;
    bool isBuffed;
    std::vector<std::string> row;
  };
  Enter([] {
    // The sheet is opened by holding a lane slot, so a beast has to stand in one.
    UserProperty::BeastSlots.Add(0, std::make_shared<BeastData>(kFirst, ++UserProperty::SerialBeast, false, 100));
  });
  // The test sets the factors itself, so the sums don't hang on the game's balance. Here 0.15 and
  // 0.14 make the 29% of the upgrades, and with 4% from the invention the total is 133%.
  db().BattleFactorDic[15].AddGoldLootRatio = 0.15f;
  db().BattleFactorGemDic[7].AddGoldLootRatio = 0.14f;
  db().InventionDic[eInvent::WreckHitGoldRatio].Value[2].Factor = 0.04f;
  // The large case: 2 and 0.14 make 214%, and with the basis and 86% the total is 400%.
  db().BattleFactorDic[200].AddGoldLootRatio = 2;
  db().BattleFactorGemDic[100].AddGoldLootRatio = 0.14f;
  db().InventionDic[eInvent::WreckHitGoldRatio].Value[100].Factor = 0.86f;
  const auto row = [] {
    std::vector<std::string> texts;
    for (const char* column : {"Basis", "Equip", "Research", "Invent", "Sum"}) {
      texts.push_back(playtest::VisibleTextsBelow(*playtest::FindVisible(std::string("LootRatioRow/") + column)).at(0));
    }
    return texts;
  };
  // The buffed cases stand last because nothing in the loop ends the buff. They expect the same
  // figures as without it, so the row must leave the buff out.
  for (const Case& test : std::vector<Case>{{0, 0, 0, false, {"100%", "+0%", "+0%", "+0%", "100%"}},
                                            {15, 7, 2, false, {"100%", "+0%", "+29%", "+4%", "133%"}},
                                            {200, 100, 100, false, {"100%", "+0%", "+214%", "+86%", "400%"}},
                                            {0, 0, 0, true, {"100%", "+0%", "+0%", "+0%", "100%"}},
                                            {15, 7, 2, true, {"100%", "+0%", "+29%", "+4%", "133%"}}}) {
    UserProperty::BattleFuncLevel[eBattleItem::GoldLootRatio].SetValue(test.gold);
    UserProperty::BattleFuncLevel[eBattleItem::CandyLootRatio].SetValue(test.candy);
    UserProperty::InventLevel[eInvent::WreckHitGoldRatio].Level = test.invention;
    if (test.isBuffed) UserProperty::SetStartCoolTime(eCoolTime::ADGoldBuff, false);
    // The levels were written directly, so the values derived from them have to be computed again
    // before the sheet is opened.
    db().ReloadStatusValues();
    ASSERT_EQ(db().IsActiveADGoldBuff(), test.isBuffed);
    Tap("RewardsTab");
    finger.Hold(*playtest::TouchPoint(playtest::RequireTouchable("LaneSlots/LaneSlot")), 1.5f);
    Run(2);
    EXPECT_EQ(row(), test.row) << test.gold << " " << test.candy << " " << test.invention << " " << test.isBuffed;
    PressBack();
    Run(1);
  }
}

TEST_F(MenusTest, AQuestPaysStepByStepAndThenEnds) {
  // Filled inside the edit and read after the payments, so the quest table must stay in place
  // until then.
  const QuestDB* steps = nullptr;
  Enter([&] {
    steps = &db().QuestDic[eQuest::Stage];
    UserProperty::MaxClearStage.SetValue(2000);
    // Two steps remain, 98 and 99, so the second payment finishes the quest.
    UserProperty::QuestLevel[eQuest::Stage].SetValue(98);
  });
  Tap("RewardsTab");
  finger.ScrollTo(*playtest::FindActive("Quest_Stage").at(0));
  for (int step = 0; step < 2; ++step) {
    // The row is looked up and scrolled to again, as a payment may have moved it.
    finger.ScrollTo(*playtest::FindActive("Quest_Stage").at(0));
    Tap("Quest_Stage/Collect");
    Step(2);
  }
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy + steps->Value[98].Reward + steps->Value[99].Reward);
  EXPECT_FALSE(playtest::FindActive("Quest_Stage/Done").empty());
  // A finished quest has no next step to show, and a game saved in that state must still load.
  UserProperty::SaveData(true);
  EnterWorld();
}

TEST_F(MenusTest, PairAndBossRewardsArePaidOnce) {
  Enter([] {
    // Assigns every record, so bosses beyond stage 200 are set to not cleared as well.
    for (BossClear& record : UserProperty::BossClearInfos) record.IsClear = record.Stage <= 200;
  });
  Tap("RewardsTab");
  Tap("RewardTabs/BookTab");
  Tap("PairReward_1000010/Collect");
  EXPECT_FALSE(IsVisible("PairReward_1000010"));
  Tap("RewardTabs/BossTab");
  Tap("BossRow_4101301/Collect");
  EXPECT_FALSE(IsVisible("BossRow_4101301/Collect"));
  // The exact sum shows that each reward was paid, and paid once.
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy + db().BeastSetReward[kFirst] + db().BossReward[4101301]);
}

TEST(UserID, ShowsItsLastTwelveCharactersOrAllOfAShortOne) {
  // Of 16 characters the first four go, and the rest is put in capitals.
  EXPECT_EQ(UIOptionUserID::ShortForm("0123456789abcdef"), "456789ABCDEF");
  EXPECT_EQ(UIOptionUserID::ShortForm("abc"), "ABC");
}

struct SignedIn : GameServicePlatform {
  bool IsSignedIn() const override { return true; }
};

// Keeps a single text and ignores the names it is given. With Answer empty, Synchronise never
// reports, which is how a test plays a cloud that does not reply.
struct MemoryCloud : CloudStore {
  void Initialize(const Report& report) override { report(true); }
  void Synchronise(const Report& report) override {
    if (Answer) report(*Answer);
  }
  void Write(const std::string&, const std::string& text) override { Copy = text; }
  std::string Read(const std::string&) override { return Copy; }

  std::optional<bool> Answer = true;
  std::string Copy = "Empty";
};

class CloudTest : public MenusTest {
 protected:
  void SetUp() override {
    Enter();
    app().GameService->SetPlatform(std::make_unique<SignedIn>());
    auto store = std::make_unique<MemoryCloud>();
    // The pointer is taken before the move, after which the service owns the store. The test only
    // borrows it to set the answer or the copy.
    cloud = store.get();
    app().CloudService->SetStore(std::move(store));
  }
  // Says yes to the given number of popups; an upload asks two questions and a download three.
  void Transfer(const std::string& button, int questions) {
    Tap("TopBar/Option");
    Tap("Cloud/" + button);
    while (questions-- > 0) Answer("Right");
  }

  MemoryCloud* cloud = nullptr;
};

TEST_F(CloudTest, AnUploadAlwaysEndsAndSaysHow) {
  const std::pair<std::optional<bool>, const char*> cases[] = {
      {true, "now in the cloud"}, {false, "SYNC_FAILED"}, {std::nullopt, "TIME_OUT"}};
  for (const auto& [answer, notice] : cases) {
    cloud->Answer = answer;
    Transfer("Upload", 2);
    ASSERT_TRUE(RunUntil([] { return app().UI->ShownPopup(); }, 30));
    EXPECT_NE(app().UI->ShownPopup()->Content.find(notice), std::string::npos) << notice;
    PressBack();
    // A further popup may follow the notice, and it is answered with whichever button it offers.
    if (app().UI->ShownPopup()) Answer(app().UI->ShownPopup()->RBActive ? "Right" : "Left");
    EXPECT_FALSE(app().IsPaused() || app().UI->Blocker->IsActive());
  }
}

TEST_F(CloudTest, ADownloadLetsThePlayerKeepEitherGame) {
  // The comma operator saves first and only then reads the text, so the cloud's copy holds the
  // current game.
  cloud->Copy = (UserProperty::SaveData(true), UserProperty::GetSaveDataMetaForCloud());
  // Makes the two games differ: 7 candy on the device, kCandy in the cloud.
  UserProperty::Candy.SetValue(7);
  Transfer("Download", 3);
  ASSERT_TRUE(RunUntil([&] { return playtest::FindTouchable("Local/Keep"); }));
  Tap("Local/Keep");
  EXPECT_FALSE(app().IsPaused());

  Transfer("Download", 3);
  ASSERT_TRUE(RunUntil([&] { return playtest::FindTouchable("Server/Keep"); }));
  Tap("Server/Keep");
  ASSERT_TRUE(RunUntil([] { return app().UI->ShownPopup(); }));
  Answer(app().UI->ShownPopup()->RBActive ? "Right" : "Left");
  // Taking the cloud's game asks the application to quit, and the next start must load it with its
  // candy, not the 7.
  EXPECT_TRUE(RunUntil(Application::QuitRequested));
  EnterWorld();
  EXPECT_EQ(UserProperty::Candy.Value(), kCandy);
}

}  // namespace
}  // namespace skarn
