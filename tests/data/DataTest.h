#pragma once

#include <deque>
#include <map>

#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "data/device/BuildInfo.h"
#include "support/EngineTest.h"

namespace skarn {

// Stands in for the running game, and notes what is asked of it.
struct RecordingLink : GameLink {
  Ref<Node> BattlePrefab(int) override { return nullptr; }
  std::string CountryCode(bool byLocale) override { return byLocale ? LocaleCountry : Country; }
  void ShowNotice(Notice notice) override { Notices.push_back(std::move(notice)); }
  void ShowCloudChoice(CloudChoice choice) override { Choice = std::move(choice); }
  void SetBlocker(bool shown) override { IsBlocked = shown; }
  void HoldBackKey() override { ++BackKeyHolds; }
  void ResumeGame() override { ++Resumes; }
  bool IsGamePaused() override { return IsPaused; }
  void ReloadBattleBeastStamina() override { ++StaminaReloads; }
  void TryLootEquipItem(int situation) override { LootRolls.push_back(situation); }
  void SetSpeedUpIcon(eSpeedUpAcquirePath path, bool shown) override { SpeedIcons[path] = shown; }
  void SetGoldBuffIcon(bool shown) override { ShowsGoldIcon = shown; }
  float LeftmostWreckMaxHP() override { return WreckHP; }
  int LobbyBeastCount() override { return 0; }
  void RetimeLobbyBeasts() override { ++Retimings; }
  Rgba GradeColor(float) override { return {}; }
  void SayCreateLevelUp(eLobbyStatus) override {}
  std::optional<eInvent> SelectRandomInventItem(const std::vector<eInvent>&) override { return NextInvention; }
  int RandomEquipItem(int minGrade) override { return 1900101 + minGrade * EquipData::kGradeStep; }
  float BaseCookMinutes() override { return 20; }

  void CloseNotice() {
    ASSERT_FALSE(Notices.empty());
    const Action onClose = Notices.front().OnClose;
    Notices.pop_front();
    onClose();
  }

  std::string Country = "us", LocaleCountry = "us";
  std::deque<Notice> Notices;
  std::optional<CloudChoice> Choice;
  std::optional<eInvent> NextInvention;
  std::vector<int> LootRolls;
  std::map<eSpeedUpAcquirePath, bool> SpeedIcons;
  bool IsBlocked = false, ShowsGoldIcon = false, IsPaused = false;
  int BackKeyHolds = 0, Resumes = 0, StaminaReloads = 0, Retimings = 0;
  float WreckHP = 0;
};

// The shipped tables and a new player, with no game around them. A test that depends on a figure sets it in the
// loaded table, so that tuning never breaks one.
class DataTest : public EngineTest {
 protected:
  using Player = UserProperty;
  static constexpr int kFirstBeast = BeastIDOfGrade(1);

  void SetUp() override {
    GameLink::Replace(&link);
    Start();
  }

  void TearDown() override {
    ResetDataState();
    GameLink::Replace(nullptr);
  }

  // As a start of the program does, on the same data folder.
  void Start(bool hasBuildInfo = true) {
    ResetDataState();
    link = {};
    if (hasBuildInfo) BuildInfo::Initiaize();
    ASSERT_TRUE(DB().ParseTables());
    Player::InitializeUserProperty();
    Player::LoadUserProperty();
    DB().ReloadStatusValues();
  }

  static GameData& DB() { return GameData::Instance(); }
  // Saves and waits until the save is on disk: true when it was stored.
  static bool SaveNow(bool saveCurrentTime = true) { return Player::SaveData(saveCurrentTime) && Player::AwaitSave(); }

  RecordingLink link;
};

}  // namespace skarn
