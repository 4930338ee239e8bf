/*
 * Drives the game from launch to the lobby the way a player would, by tapping nodes by name and
 * pressing back, then checks what is on screen and what state is left. Launch starts a run on the
 * options and stored data at hand, so a test that changes the locale or the resource folder does
 * so first and then calls Restart and Launch. OpenTitle, EnterWorld and EnterWorldPastTutorial
 * carry the other tests to a later starting point. The player's data and the application's state
 * are reached through static members, so values can be compared before and after a relaunch or a
 * stay in the background.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/resources/UIElements.h"
#include "app/scenes/LoadingCurtain.h"
#include "app/sound/SoundSystem.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "app/ui/UISplash.h"
#include "app/widgets/UITabMenu.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace skarn {

namespace {

namespace fs = std::filesystem;

class StartUpTest : public GameTest {
 protected:
  // Keeps the game running until the node is visible and gives up at a limit of 8, so screens that
  // fade in or load late still count. IsVisible alone looks only at the present moment.
  bool Shows(const std::string& node) {
    return RunUntil([&] { return IsVisible(node); }, 8);
  }
  // Gives an empty string when no popup is up, which is how the tests below assert that nothing
  // was opened.
  static std::string PopupTitle() { return app().UI->ShownPopup() ? app().UI->ShownPopup()->Title : ""; }
};

// No Launch has run in this test, so asking for the instance has to throw.
TEST_F(StartUpTest, NeedsARunningApplication) { EXPECT_THROW(App::Instance(), std::exception); }

TEST_F(StartUpTest, AsksForConsentOnlyOnce) {
  Launch();
  ASSERT_TRUE(Shows("Consent"));
  Run(1);
  PressBack();
  EXPECT_TRUE(Shows("QuitAlert"));
  Tap("QuitNo");
  Tap("Agree");
  EXPECT_TRUE(Shows("Scene_Title/Start"));
  // The consent screen and the quit alert both answer the back key. Once they are closed, no
  // request or handler of theirs may remain, or a later back press would reach a screen that is
  // gone.
  EXPECT_EQ(app().RequestWaitBackkey, 0);
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);

  // This second launch has no Restart before it and goes straight to the title, because the
  // consent given above was kept.
  Launch();
  EXPECT_TRUE(Shows("Scene_Title/Start"));
}

TEST_F(StartUpTest, RefusedConsentLeavesOnlyTheWayOut) {
  Launch();
  Tap("Disagree");
  Tap("QuitYes");
  // Back must not dismiss this last notice: the game stays paused and has not quit until the
  // confirm button is tapped.
  PressBack();
  EXPECT_TRUE(app().IsPaused());
  EXPECT_FALSE(Application::QuitRequested());
  Tap("QuitConfirm");
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_FALSE(PhoneInfo::IsEUAgreementAccepted());
}

TEST_F(StartUpTest, BackingOutOfALaterConsentLeavesNothingBehind) {
  OpenTitle();
  // Consent was already given on the way to the title, so the agreement is cloned in by hand.
  // Refusing it and then backing out must close it, free the back key and leave the earlier
  // consent standing.
  app().UIElements->AgreementEU->Clone(Scenes::Root("Scene_Title")).SetActive(true);
  Tap("Disagree");
  Run(1);
  EXPECT_FALSE(IsVisible("AgreementEU/Close"));
  PressBack();
  Run(1);
  EXPECT_FALSE(IsVisible("Consent"));
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);
  EXPECT_TRUE(PhoneInfo::IsEUAgreementAccepted());
}

// Learn more and Rate hand their links to the window; when no program takes one, a toast says so.
TEST_F(StartUpTest, ALinkThatNoProgramTakesIsToldInAToast) {
  Launch();
  ASSERT_TRUE(Shows("Consent/LearnMore"));
  Run(1);
  const std::string toast = Localize::Word(72000105);
  // Counts the toasts with this wording, so that a second one on top of the first would be noticed
  // too.
  const auto toasts = [&] { return std::ranges::count(app().UI->Splash->ShownTexts(), toast); };
  // Each entry opens exactly one link, which is why the count of opened links is expected to be i
  // + 1. An ASSERT that fails inside the second entry returns from that lambda alone, and the
  // loop's own check on the links then ends the test.
  const std::function<void()> openers[] = {[this] { Tap("Consent/LearnMore"); },
                                           [this] {
                                             Tap("Agree");
                                             ASSERT_TRUE(Shows("Scene_Title/Start"));
                                             app().UI->ShowRatePopup();
                                             ASSERT_TRUE(RunUntil([] { return app().UI->ShownPopup(); }, 2));
                                             Tap("Popup/Right");
                                           }};
  for (std::size_t i = 0; i < std::size(openers); ++i) {
    SCOPED_TRACE(i);
    openers[i]();
    ASSERT_EQ(Application::OpenedLinks().size(), i + 1);
    Run(0.5f);
    EXPECT_EQ(toasts(), 0) << "a link that opened says nothing";
    // Failure is reported by hand after the link was handed over, so the first check sees the
    // quiet case and the second sees the toast.
    Application::ReportLinkFailed(Application::OpenedLinks().back());
    Run(0.5f);
    EXPECT_EQ(toasts(), 1);
    // Lets the toast go away, as the next round starts by expecting a count of zero.
    Run(5);
  }
  EXPECT_EQ(Application::OpenedLinks()[0], Settings::Text("links.learnMore"));
}

TEST_F(StartUpTest, KoreanTermsNeedBothTicksAndCannotBeEscaped) {
  options.Locale = "ko_KR";
  Restart();
  Launch();
  Tap("AcceptTerms");
  // The first back press brings up a popup and the second closes it again, with the terms still
  // there: back never leads past them.
  PressBack();
  EXPECT_TRUE(IsVisible("Popup"));
  PressBack();
  EXPECT_TRUE(IsVisible("Terms"));
  // One tick of the two is set at this point, so a tap on the agree button's place must change
  // nothing.
  finger.Tap(Vec2(playtest::RequireVisible("AgreementKR/Agree").Position()));
  EXPECT_FALSE(app().IsAgreedKR);
  Tap("AcceptPrivacy");
  Tap("AgreementKR/Agree");
  EXPECT_TRUE(PhoneInfo::IsKRAgreementAccepted());
  // Accepting the Korean terms does not end the questions: the splash is still up, and the general
  // consent comes after it.
  Step(2);
  EXPECT_TRUE(app().UI->Splash->IsActive());
  EXPECT_TRUE(Shows("Consent"));
}

TEST_F(StartUpTest, DamagedTextTableWaitsForARetryAndCanStillAskToQuit) {
  const TemporaryFolder resources;
  const fs::path baked = options.ResourceFolder, copy = resources.Path();
  for (const auto& entry : fs::directory_iterator(baked)) {
    // Everything but the tables is linked to save copying. The tables are copied for real, because
    // one of them is overwritten next and a write through a link would damage the baked resources
    // themselves.
    if (entry.path().filename() != "Tables") fs::create_symlink(entry.path(), copy / entry.path().filename());
  }
  fs::copy(baked / "Tables", copy / "Tables");
  resources.Write("Tables/Localize.txt", "damaged");
  options.ResourceFolder = copy;
  Restart();
  Launch();

  // The left button puts the quit question in front of the error, and back returns to the error
  // instead of closing both.
  Tap("Popup/Left");
  EXPECT_EQ(PopupTitle(), "Exit Game");
  PressBack();
  EXPECT_EQ(PopupTitle(), "Invalid Game Data");
  // A retry closes the popup at once. The file is still damaged, so the same error is back after
  // 1.2.
  Tap("Popup/Middle");
  EXPECT_EQ(PopupTitle(), "");
  Run(1.2f);
  EXPECT_EQ(PopupTitle(), "Invalid Game Data");

  // The damaged file is still in place, and without overwrite_existing the copy would throw.
  fs::copy(baked / "Tables/Localize.txt", copy / "Tables", fs::copy_options::overwrite_existing);
  Tap("Popup/Middle");
  EXPECT_TRUE(Shows("Consent"));
}

// The data folder is a link to a disk that is not connected. The player learns of it, and where, before the consent
// that the folder's marker would have spared; the game goes on unsaved, and saves nothing over the folder once the disk
// is back in the same run. The next start goes on from the save on it.
TEST_F(StartUpTest, AFolderThatCannotBeReadIsToldFirstAndNeverSavedOver) {
  // A sibling of the data folder, so the renames below stay within one parent folder and move the
  // content without copying it.
  const std::string disk = data.Path() + "-disk";
  ASSERT_TRUE(UserProperty::StorePlainSave(ReadFile(PROJECT_FOLDER "/tests/scenarios/saves/middle.json").value()));
  PhoneInfo::SetEUAgreementAccepted(true);
  DataFolder::AwaitBehind();
  const std::optional<std::string> save = Preferences::Get(UserProperty::SAVE_KEY);
  // Directory iteration has no fixed order, so the paths are sorted before two listings are
  // compared. This notices files added, removed or renamed; the content of the save is compared
  // separately through Preferences.
  const auto files = [&] {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(disk)) found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
  };
  fs::rename(data.Path(), disk);
  // The link points to a path that does not exist, so the data folder has a name but cannot be
  // read.
  fs::create_symlink(disk + "-unplugged", data.Path());
  const std::vector<std::string> before = files();
  Restart();
  Launch();
  ASSERT_TRUE(Shows("Popup"));
  EXPECT_EQ(PopupTitle(), Localize::Word(71000001));
  EXPECT_NE(app().UI->ShownPopup()->Content.find(data.Path()), std::string::npos) << app().UI->ShownPopup()->Content;
  Run(2);
  EXPECT_FALSE(IsVisible("Consent"));
  PressBack();
  ASSERT_TRUE(Shows("Consent"));
  Tap("Agree");
  ASSERT_TRUE(Shows("Scene_Title/Start"));

  // Removes the link and not its target, then points a new link at the real content while the same
  // run goes on.
  fs::remove(data.Path());
  fs::create_symlink(disk, data.Path());
  Tap("Scene_Title/Start");
  ASSERT_TRUE(RunUntil([] { return app().CurrentScene == eScene::World; }));
  // The stored save has 2000 here. A value of -1 shows that this run began without it, so writing
  // now would replace real progress with an empty start.
  EXPECT_EQ(UserProperty::Tutorial, -1);
  EXPECT_FALSE(UserProperty::SaveData(true));
  // Going to the background and back must leave the files alone as well, not just the direct call
  // to SaveData above.
  Application::SetInBackground(true);
  Application::SetInBackground(false);
  DataFolder::AwaitBehind();
  EXPECT_EQ(files(), before);
  EXPECT_EQ(Preferences::Get(UserProperty::SAVE_KEY), save);

  // The link has to go first so that the folder can take back its own name. OpenTitle then reads
  // the save as it was before the disk went away.
  fs::remove(data.Path());
  fs::rename(disk, data.Path());
  OpenTitle();
  EXPECT_EQ(UserProperty::CurrentStage.Value(), 231);
  EXPECT_EQ(UserProperty::Tutorial, 2000);
}

TEST_F(StartUpTest, PausesNest) {
  OpenTitle();
  // Two requests need two resumes. After the first resume one request is still open, so time stays
  // all but stopped.
  app().RequestPauseGame();
  app().RequestPauseGame();
  app().RequestResumeGame();
  EXPECT_LT(Time::Scale(), 1e-9f);
  app().RequestResumeGame();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartUpTest, ASpeedBuffThatChangesUnderAPauseWaitsForTheResume) {
  EnterWorldPastTutorial();
  app().RequestPauseGame();
  // The buff is switched on while time is stopped. Applying it at once would set the game moving
  // under the pause, so its speed of 1.4 may appear only after the resume.
  GameData::Instance().IsActiveSupplyBoxSpeedUp = true;
  GameData::Instance().SetGameSpeedBuff();
  EXPECT_LT(Time::Scale(), 1e-9f);
  EXPECT_TRUE(app().IsPaused());
  app().RequestResumeGame();
  EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);
}

TEST_F(StartUpTest, TheTutorialKeepsTheBackKeyAndPaysNoOfflineGold) {
  EnterWorld();
  EXPECT_FALSE(app().LoadingCurtain->Owner().IsActive());
  EXPECT_EQ(app().Sound->Bgm.Source().Clip.Path(), "Sounds/Musics/BGM");
  PressBack();
  // An absence of 60 would be long enough to be paid after the tutorial; here neither it nor the
  // back key may open a popup or pause the game.
  GoAway(60);
  EXPECT_EQ(PopupTitle(), "");
  EXPECT_FALSE(app().IsPaused());
}

TEST_F(StartUpTest, BackKeyReturnsToTheFirstTabAndThenOffersToQuit) {
  EnterWorldPastTutorial();
  // From tab 2, the first back press only selects tab 0 and opens nothing. The second, made on tab
  // 0, brings up the popup whose left button quits.
  GameHost::Lobby().MainMenu->RequestActiveTab(2);
  PressBack();
  EXPECT_TRUE(GameHost::Lobby().MainMenu->IsSelectedTabIndex(0));
  EXPECT_EQ(PopupTitle(), "");
  PressBack();
  Tap("Popup/Left");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(StartUpTest, PaysOnceForTimeAwayBeyondFiveMinutes) {
  EnterWorldPastTutorial();
  const double before = UserProperty::Gold.Value();
  // Two absences of 4 make 8 together, which is over five minutes, so this also shows that short
  // absences are not added up.
  GoAway(4);
  GoAway(4);
  EXPECT_EQ(UserProperty::Gold.Value(), before);

  GoAway(65);
  const double paid = UserProperty::Gold.Value();
  ASSERT_GT(paid, before);
  // The gold is in the balance as soon as the popup appears, and the popup names exactly the
  // amount added.
  EXPECT_EQ(app().UI->ShownPopup()->ResourceAmount, paid - before);
  // The first popup is still open, and a second long absence behind it pays nothing more.
  GoAway(65);
  EXPECT_EQ(UserProperty::Gold.Value(), paid);

  // The lobby's label is compared after the popup is closed and time has passed, and it has to
  // reach the full balance.
  Tap("Popup/Right");
  Run(2);
  EXPECT_EQ(GameHost::Lobby().Gold->Text, Format("{0:#,##0}", paid));
}

}  // namespace

}  // namespace skarn
