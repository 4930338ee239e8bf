// What a player's device can do to the game. tools/soak repeats these tests with ever new damage.

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "data/save/SaveStore.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"
#include "playtest/Sight.h"
#include "support/Damage.h"
#include "support/GameTest.h"
#include "support/Obstacles.h"
#include "support/SmallDisk.h"

namespace skarn {
namespace {

// Common ground for tests that spoil files, the clock or the disk and then play on. Each test
// draws its damage from its own stream, so what was damaged is written into the trace of a
// failure.
class Mishap : public GameTest {
 protected:
  // Saves and waits until the save is on disk: true when it was stored.
  static bool SaveNow() { return UserProperty::SaveData(true) && UserProperty::AwaitSave(); }
  static std::string MiddleSave() { return ReadFile(PROJECT_FOLDER "/tests/scenarios/saves/middle.json").value(); }

  // Through whatever the loading announces, into the world.
  void StartAndPlay() {
    // Accepted beforehand, so that the consent window does not hold up the loading.
    PhoneInfo::SetEUAgreementAccepted(true);
    Launch();
    // Asked again and again until the world is reached. Every call taps whichever of the three is
    // touchable at that moment, so any number of popups in any order is got through.
    const auto tapOn = [this] {
      for (const char* name : {"Popup/Right", "Popup/Left", "Scene_Title/Start"}) {
        if (playtest::FindTouchable(name)) Tap(name);
      }
      return app().CurrentScene == eScene::World;
    };
    ASSERT_TRUE(RunUntil(tapOn)) << playtest::DescribeScreen();
    // Some seconds of play bring out faults that show only once the world is running.
    Run(3);
  }

  RandomStream chance = NextChance();
};

TEST_F(Mishap, ADamagedSaveIsPlayedOrSetAside) {
  for (int round = 0; round < 4; ++round) {
    const std::string damaged = Damaged(MiddleSave(), chance);
    // With exceptions off, a text that is no JSON gives a discarded value, and the trace says so.
    // Otherwise the trace holds the difference from the undamaged save.
    const auto record = nlohmann::json::parse(damaged, nullptr, false);
    SCOPED_TRACE(record.is_discarded() ? "no JSON"
                                       : nlohmann::json::diff(nlohmann::json::parse(MiddleSave()), record).dump());
    const std::string firstSetAside = std::string(SaveStore::kSetAsidePrefix) + "1";
    // The place is cleared in every round, so that a save set aside now lands under number 1 and
    // not behind that of an earlier round.
    Preferences::Remove(firstSetAside);
    ASSERT_TRUE(UserProperty::StorePlainSave(damaged));

    StartAndPlay();
    EXPECT_EQ(TakeErrors(), 0);
    // Two outcomes are allowed: the save can be opened and is played, or it is kept byte for byte
    // under the set-aside name.
    if (!SaveStore::Open(damaged)) {
      EXPECT_EQ(Preferences::Get(firstSetAside), damaged);
    }
    // Whichever way the round went, the next save must be readable again.
    SaveNow();
    EXPECT_TRUE(SaveStore::Open(Preferences::Get(UserProperty::SAVE_KEY)));
  }
}

// The system may end a program in the background at any moment, and closing goes through the background too.
TEST_F(Mishap, GoingToTheBackgroundLeavesTheLastSaveOnDisk) {
  EnterWorldPastTutorial();
  // The first round saves 4241 and then leaves with 4242, so finding 4242 shows that the later
  // state won over the save still under way. The second round does the same after a return to the
  // foreground.
  for (const int meat : {4242, 4343}) {
    UserProperty::Meat.SetValue(meat - 1);
    UserProperty::SaveData(true);  // still under way, perhaps, as the player leaves
    UserProperty::Meat.SetValue(meat);
    Application::SetInBackground(true);
    // Read without running a frame in between, so the save must be complete by the time
    // SetInBackground returns.
    const std::optional<PlayerState> stored = SaveStore::Open(Preferences::Get(UserProperty::SAVE_KEY));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Meat.Value(), meat);
    Application::SetInBackground(false);
    Run(1);
  }
  EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(Mishap, DamagedOptionsDoNotStopTheGame) {
  EnterWorldPastTutorial();
  // Writes the options once, so that there is a sound file to damage. Each round damages that same
  // text, and the damage does not pile up.
  PhoneInfo::SetCurrentConfigData();
  const std::string file = PhoneInfo::GetSavePath("Config"), good = DataFolder::Read(file).value();
  for (int round = 0; round < 3; ++round) {
    const std::string damaged = Damaged(good, chance);
    SCOPED_TRACE(damaged);
    DataFolder::AwaitBehind();  // the damage comes after the game's own writes of the file
    ASSERT_TRUE(DataFolder::Write(file, damaged));
    StartAndPlay();
    EXPECT_GE(Application::TargetFrameRate(), 30);
  }
}

TEST_F(Mishap, AWildClockCostsNothingAndPaysNoMoreThanALongAbsence) {
  // Starts from the same stored save every time and moves only the clock, so the amounts of gold
  // can be compared with each other.
  const auto goldAfter = [this](double days) {
    EXPECT_TRUE(UserProperty::StorePlainSave(MiddleSave()));
    Time::SimulateUtc(DateTime::From({2030, 1, 2}) + TimeSpan::FromMinutes(days * 24 * 60));
    StartAndPlay();
    for (int popup = 0; popup < 3; ++popup, Run(1)) PressBack();
    EXPECT_GE(UserProperty::CreatorStack.Value(), 0);
    EXPECT_TRUE(SaveNow());
    return UserProperty::Gold.Value();
  };
  const double saved = nlohmann::json::parse(MiddleSave())["Property_Gold"], afterAMonth = goldAfter(30);
  EXPECT_GT(afterAMonth, 2 * saved);
  // Three hundred years away may pay at most a tenth more or less than a month, which shows that
  // the reward has a ceiling.
  EXPECT_NEAR(goldAfter(365 * 300) / afterAMonth, 1, 0.1);
  // With the clock twenty years back, the gold must lie between 1.0 and 1.4 times the saved
  // amount: nothing is taken away, and only a little may be earned. A save of 1000 may thus end at
  // 1000 to 1400.
  EXPECT_NEAR(goldAfter(-365 * 20) / saved, 1.2, 0.2);
}

// Another user of the machine may plant these where the game writes, to have it overwrite a file of theirs choosing.
TEST_F(Mishap, PlantedLinksAndPipesAreNeitherFollowedNorWaitedOn) {
  using engine::Obstacle;
  ASSERT_TRUE(UserProperty::StorePlainSave(MiddleSave()));
  const engine::OutsideFile outside(data.Path() + "-outside");
  const std::string save = std::string("preferences/") + UserProperty::SAVE_KEY;
  const std::string written[] = {PhoneInfo::GetSavePath("Config"), PhoneInfo::GetSavePath("Language"), "device-id",
                                 save + ".txt", save + "_good.txt"};
  for (const std::string& name : written) {
    // Opening a pipe for writing waits until somebody reads from it, so a game that simply opened
    // this name would hang.
    engine::Put(Obstacle::Pipe, DataFolder::PathOf(name + ".new"), outside);
    // The save and its good copy get no link in their place, because the game has to load the
    // stored save from there.
    if (!name.starts_with(save)) engine::Put(Obstacle::LinkOut, DataFolder::PathOf(name), outside);
  }
  StartAndPlay();
  PhoneInfo::SetCurrentConfigData();
  EXPECT_FALSE(PhoneInfo::UID().empty());
  EXPECT_TRUE(SaveNow());
  // Writes may still be going on behind the game, and the files can be judged only after them.
  DataFolder::AwaitBehind();
  for (const std::string& name : written) {
    // symlink_status looks at the entry itself. A plain status would follow a link left in place
    // and take its target for a regular file.
    EXPECT_EQ(std::filesystem::symlink_status(DataFolder::PathOf(name)).type(), std::filesystem::file_type::regular)
        << name;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(DataFolder::PathOf(name + ".new")))) << name;
  }
  EXPECT_TRUE(outside.IsUntouched());
  EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(Mishap, ABackupFolderThatLeadsOutIsNeitherFollowedNorFilled) {
  const TemporaryFolder away;
  std::filesystem::create_symlink(away.Path(), DataFolder::PathOf("Backups"));
  // Asking for the path is tried with the link already there, as this alone must not create
  // anything beyond it.
  const std::string backup = PhoneInfo::GetBackupSavePath(1);
  EXPECT_TRUE(std::filesystem::is_empty(away.Path()));
  EXPECT_FALSE(DataFolder::Write(backup, "save"));
  EXPECT_TRUE(std::filesystem::is_empty(away.Path()));

  // Removes the link and not the folder it leads to. After that, backups must work without further
  // help.
  std::filesystem::remove(DataFolder::PathOf("Backups"));
  EXPECT_TRUE(DataFolder::Write(PhoneInfo::GetEmergencyBackupSavePath(), "save"));
  EXPECT_TRUE(DataFolder::Write(backup, "save"));
  EXPECT_EQ(DataFolder::Read(backup), "save");
}

TEST_F(Mishap, ASaveFarLargerThanAnyRealOneIsSetAsideAsItIs) {
  constexpr off_t kHuge = off_t(1) << 40;  // bytes, in a hole that takes no room on the disk
  ASSERT_TRUE(UserProperty::StorePlainSave(MiddleSave()));
  StartAndPlay();
  ASSERT_TRUE(SaveNow());
  const double gold = UserProperty::Gold.Value();
  const std::string save = DataFolder::PathOf(std::string("preferences/") + UserProperty::SAVE_KEY + ".txt");
  // Lengthens the file with a hole, so it claims 2 to the power of 40 bytes, and a game that read
  // it whole would run out of memory.
  ASSERT_EQ(truncate(save.c_str(), kHuge), 0);

  StartAndPlay();
  EXPECT_EQ(TakeErrors(), 0);
  EXPECT_DOUBLE_EQ(UserProperty::Gold.Value(), gold) << "from the good copy";
  const std::string setAside = DataFolder::PathOf(std::string("preferences/") + SaveStore::kSetAsidePrefix + "1.txt");
  // The full size shows that the file was set aside without being cut short.
  EXPECT_EQ(std::filesystem::file_size(setAside), std::uintmax_t(kHuge));
  EXPECT_TRUE(SaveNow());
  EXPECT_TRUE(SaveStore::Open(Preferences::Get(UserProperty::SAVE_KEY)));
}

TEST_F(Mishap, AFullDiskLosesNothingAndTheGameSavesOnceThereIsRoom) {
  constexpr std::size_t kDiskBytes = 1 << 20, kPartOfASave = 8192;
  const SmallDisk disk(data.Path(), kDiskBytes);
  if (!disk.IsMounted()) GTEST_SKIP() << "no right to mount a file system here";
  // Stored only after the mount, so that the save lies on the small disk.
  ASSERT_TRUE(UserProperty::StorePlainSave(MiddleSave()));
  // With no room a write fails at its start. With 8192 bytes it can begin but not finish, as the
  // assertion below makes sure that a save is more than twice as long.
  for (const std::size_t room : {std::size_t(0), kPartOfASave}) {
    SCOPED_TRACE(room);
    StartAndPlay();
    ASSERT_TRUE(SaveNow());
    const auto saved = Preferences::Get(UserProperty::SAVE_KEY);
    ASSERT_GT(saved->size(), 2 * kPartOfASave);
    disk.Fill(room);

    EXPECT_FALSE(SaveNow());
    // Compared inside EXPECT_TRUE, which keeps two whole saves out of the failure's message.
    EXPECT_TRUE(Preferences::Get(UserProperty::SAVE_KEY) == saved) << "the old save was spoilt";
    PressBack();  // the notice of the failure
    double gold = UserProperty::Gold.Value();
    Run(5);
    EXPECT_GT(UserProperty::Gold.Value(), gold) << playtest::DescribeScreen();

    StartAndPlay();  // still on the full disk
    EXPECT_TRUE(Preferences::Get(UserProperty::SAVE_KEY) == saved) << "the old save was spoilt";
    // A full disk is no fault of the save, so loading must not set it aside.
    EXPECT_FALSE(Preferences::Has(std::string(SaveStore::kSetAsidePrefix) + "1"));
    EXPECT_GE(UserProperty::Gold.Value(), SaveStore::Open(saved)->Gold.Value());

    disk.Empty();
    // Saving must work again as soon as there is room, without a restart.
    EXPECT_TRUE(SaveNow());
    gold = UserProperty::Gold.Value();
    StartAndPlay();
    EXPECT_GE(UserProperty::Gold.Value(), gold);
    EXPECT_EQ(TakeErrors(), 0);
  }
}

}  // namespace
}  // namespace skarn
