#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <tuple>

#include "data/DataTest.h"
#include "data/cloud/CloudService.h"
#include "data/device/PhoneInfo.h"
#include "data/player/LoadingPopups.h"
#include "data/save/SaveStore.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"
#include "support/KillAtSync.h"
#include "support/NoThreads.h"
#include "support/Obstacles.h"
#include "support/SmallDisk.h"

namespace skarn {
namespace {

using Json = nlohmann::ordered_json;
using engine::kObstacles;
using engine::Obstacle;
using engine::OutsideFile;
using engine::SmallDisk;

// The notice of a failed save, by its cause.
constexpr int kNoRoomText = 71000004, kNoPermissionText = 71000005, kInTheWayText = 71000006, kDiskErrorText = 71000007;
// Of the load, and of a folder that cannot be read.
constexpr int kStartedAnewText = 71000003, kSaveMissingText = 71000008, kNotAFolderText = 71000010,
              kLeadsNowhereText = 71000011, kNothingIsSavedText = 71000013;

class Save : public DataTest {
 protected:
  static Json Record() { return Json::parse(Player::SaveRecordJson()); }
  static std::optional<std::string> Stored() {
    std::ignore = Player::AwaitSave();
    return Preferences::Get(Player::SAVE_KEY);
  }
  static std::string SetAsideKey(int number) { return SaveStore::kSetAsidePrefix + std::to_string(number); }

  static BeastDataPtr NewBeast(int grade) {
    return std::make_shared<BeastData>(BeastIDOfGrade(grade), ++Player::SerialBeast, grade % 2 == 0,
                                       0.1f * float(grade));
  }

  void StartFrom(const std::string& stored, bool hasBuildInfo = true) {
    ASSERT_TRUE(Player::StorePlainSave(stored));
    Start(hasBuildInfo);
  }

  void StartFromVersion(int version, bool hasBuildInfo = true) {
    Json record = Record();
    record["SaveFileVersion"] = version;
    StartFrom(record.dump(), hasBuildInfo);
  }
};

// Changes every value of a new player's record to another that is just as playable.
void Vary(Json& value, int& counter) {
  if (value.is_structured()) {
    for (Json& member : value) Vary(member, counter);
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number_float()) {
    value = ++counter;
  } else if (value.is_number()) {
    value = value.get<int>() + 1 + ++counter % 7;
  } else if (value.get<std::string>().find(':') != std::string::npos) {
    value = std::to_string(1900 + ++counter) + "-02-28 23:59:58";
  }
}

TEST_F(Save, EveryMemberComesBackAsItWasWritten) {
  EXPECT_FALSE(Stored());
  Json record = Record();
  ASSERT_EQ(record.size(), 58u);
  const Json levels = record["Beast_BeastFirmLevel"];
  int counter = 0;
  Vary(record, counter);
  record["Beast_BeastFirmLevel"] = levels;
  record["Property_Tutorial"] = 2000;
  record["Property_Candy"] = 9'007'199'254'740'993;  // a double cannot hold these two
  record["Beast_SummonCount"] = UINT64_MAX;
  record["Property_Gold"] = 1.2345678901234567e40;
  record["Property_PurchasedPackage"] = {"a \"quoted\"\n에그"};
  record["Score_AccountLevelUpQueue"] = {4, 2, 3};
  record["Equip_EquipList"] = {{{"ID", 1910101}, {"Level", 7}, {"Place", 999}}};

  StartFrom(record.dump());
  EXPECT_TRUE(Player::IsLoadProcessFinished);
  EXPECT_FALSE(Stored()->starts_with('{')) << "loading stores it again, enciphered";
  Start();
  EXPECT_EQ(Json::diff(record, Record()), Json::array());
}

TEST_F(Save, BeastsOnTheirWayBackLoadIntoTheLobby) {
  Player::BeastInLobby = {NewBeast(1)};
  Player::BeastEscQueue = {NewBeast(2)};
  Player::BeastEscQueue[0]->SetGrid(3, 4);
  Player::BeastSlots.Add(4, NewBeast(3));
  Player::BeastInLobby[0]->SetStamina(NAN);
  Player::SetBeastDiscovery(BeastIDOfGrade(3));
  Player::SetStartCoolTime(eCoolTime::BattleAssistD, true);
  Start();
  ASSERT_EQ(Player::BeastInLobby.size(), 2u);
  EXPECT_TRUE(Player::BeastEscQueue.empty());
  EXPECT_EQ(Player::BeastInLobby[1]->GridY, 4);
  EXPECT_TRUE(Player::BeastInLobby[1]->IsLock);
  EXPECT_EQ(Player::BeastSlots[4]->Stamina(), 0.1f * 3);
  EXPECT_EQ(Player::BeastKnownMaxID, BeastIDOfGrade(3));
  EXPECT_FALSE(Player::IsUnderCoolTime(eCoolTime::BattleAssistD));
}

TEST_F(Save, TheFirstLayerAloneLoadsWithDefaults) {
  Player::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].SetValue(1);
  Json record = Record();
  record.erase(record.find("Equip_IsStartCook"), record.end());
  ASSERT_EQ(record.size(), 45u);
  record.erase("Lobby_ActiveAutoUnion");
  Player::ActiveCreatorUpgrade = true;
  const Json expected = Record();
  StartFrom(record.dump());
  EXPECT_EQ(Record(), expected);
}

TEST_F(Save, TheRepairMendsLevelsAndEquipment) {
  Player::LobbyFuncLevel[eLobbyStatus::Space].SetValue(9999);
  Player::LobbyFuncLevel[eLobbyStatus::OverClock].SetValue(99);
  Player::BattleFuncLevel[eBattleItem::CandyCriChance].SetValue(-1);
  for (const auto& [id, level, place] :
       {std::tuple{1910101, 45, 1}, {1910101, 2, 1}, {1910101, 3, 1}, {5, 9, 4}, {5, 9, 4}, {5, 9, 1}}) {
    Player::EquipList.push_back(std::make_shared<EquipData>(id, level, place));
  }
  StartFrom(Record().dump());
  EXPECT_TRUE(DB().IsLobbyStatusMaxLevel(eLobbyStatus::Space));
  EXPECT_TRUE(DB().IsBattleItemMaxLevel(eBattleItem::CandyCriChance));
  EXPECT_EQ(Player::LobbyFuncLevel[eLobbyStatus::OverClock].Value(), 99);
  EXPECT_EQ(Record()["Equip_EquipList"].dump(),
            R"([{"ID":1910101,"Level":30,"Place":1},{"ID":1930101,"Level":1,"Place":4}])");
  EXPECT_EQ(Player::EquipLootCount.Value(), 1u);
}

// Each beast is {serial, kind}; the lanes are by slot. The lobby's records stand in cells (0, 9), (1, 8) and on.
TEST_F(Save, TheRepairGivesEachBeastOneSerialAndNoPurseBelowZero) {
  using Beasts = std::vector<std::pair<int, int>>;
  using Lanes = std::map<int, std::pair<int, int>>;
  struct Case {
    Beasts lobby;
    Lanes lanes;
    Beasts keptLobby;
    Lanes keptLanes;
    std::uint64_t lastSerial;  // from 3
  };
  constexpr int x = BeastIDOfGrade(1), y = BeastIDOfGrade(2);
  const auto beast = [](std::pair<int, int> serialAndKind) {
    return Json{{"Serial", serialAndKind.first}, {"ID", serialAndKind.second}, {"IsLock", false}, {"Stamina", 10.0}};
  };
  for (const Case& test : std::vector<Case>{
           {{{1, x}, {1, y}, {2, x}, {1, x}}, {}, {{1, x}, {4, y}, {2, x}, {5, x}}, {}, 5},     // twice in the lobby
           {{{1, x}, {2, y}}, {{0, {2, y}}, {3, {4, x}}}, {{1, x}, {2, y}}, {{3, {4, x}}}, 4},  // a lane and the lobby
           {{{7, x}, {7, y}}, {{2, {7, x}}}, {{7, x}, {8, y}}, {}, 8},  // twice in the lobby and once on a lane
           {{{1, x}}, {{1, {5, y}}, {2, {6, x}}, {4, {5, x}}}, {{1, x}}, {{1, {5, y}}, {2, {6, x}}}, 6},  // two lanes
           {{{1, x}, {2, x}}, {{0, {3, x}}}, {{1, x}, {2, x}}, {{0, {3, x}}}, 3}}) {                      // all sound
    Json record = Record();
    record["Beast_BeastLobby"] = Json::array();
    for (const auto& lobbyBeast : test.lobby) {
      const int cell = int(record["Beast_BeastLobby"].size());
      record["Beast_BeastLobby"].push_back(beast(lobbyBeast));
      record["Beast_BeastLobby"].back().update({{"LobbyGridX", cell}, {"LobbyGridY", 9 - cell}});
    }
    record["Beast_BeastSlots"] = Json::object();
    for (const auto& [slot, laned] : test.lanes) record["Beast_BeastSlots"][std::to_string(slot)] = beast(laned);
    record["Property_BeastLastSerial"] = 3;
    record["Property_Gold"] = -0.5;
    record["Property_Candy"] = -1;
    record["Property_Meat"] = 9;
    StartFrom(record.dump());

    EXPECT_TRUE(link.Notices.empty());
    Beasts keptLobby;
    for (const BeastDataPtr& kept : Player::BeastInLobby) {
      EXPECT_EQ(kept->GridX + kept->GridY, 9) << "a beast keeps its cell";
      EXPECT_EQ(kept->GridX, std::ssize(keptLobby)) << "and its place in the list";
      keptLobby.emplace_back(kept->Serial, kept->ID);
    }
    EXPECT_EQ(keptLobby, test.keptLobby);
    Lanes keptLanes;
    for (const auto& [slot, kept] : Player::BeastSlots) keptLanes[slot] = {int(kept->Serial), kept->ID};
    EXPECT_EQ(keptLanes, test.keptLanes);
    EXPECT_EQ(Player::SerialBeast, test.lastSerial) << "a new beast must not take a serial in use";
    EXPECT_EQ(Player::Gold.Value(), 0);
    EXPECT_EQ(Player::Candy.Value(), 0);
    EXPECT_EQ(Player::Meat.Value(), 9);
  }
}

// What each stored step may hold is what the lessons before it leave; a save with more has played past them.
TEST_F(Save, OnlyASaveThatFitsItsStepReplaysTheOpeningLessons) {
  const auto lobbyOf = [](std::vector<int> grades) {
    Player::BeastInLobby.clear();
    for (const int grade : grades) Player::BeastInLobby.push_back(NewBeast(grade));
  };
  struct Case {
    int step;
    std::function<void()> edit;
    int loadedStep;
  };
  for (const auto& [step, edit, loadedStep] : std::vector<Case>{
           {-1, [] {}, -1},  // a new player
           {-1, [&] { lobbyOf(std::vector<int>(30, 1)); }, 2000},
           {1, [&] { lobbyOf(std::vector<int>(30, 1)); }, 2000},  // names no lesson, and begins at the first
           {100,
            [&] {
              lobbyOf({1, 1});
            },
            100},
           {100,
            [&] {
              lobbyOf({1, 1, 1, 1});
            },
            2000},
           {100, [] { Player::CurrentStage.SetValue(2); }, 2000},
           {200,
            [&] {
              lobbyOf({1, 1, 1});
            },
            200},
           {200, [] { Player::MaxClearStage.SetValue(3); }, 2000},
           {200, [] { Player::AccountLevel.SetValue(2); }, 2000},
           {400,
            [&] {
              lobbyOf({2, 1});
            },
            400},
           {400, [&] { lobbyOf({3}); }, 2000},
           {400, [] { Player::BeastKnownDic[BeastIDOfGrade(1) + 1] = true; }, 2000},  // a mutant
           {400, [] { Player::BeastSlots.Add(0, NewBeast(2)); }, 2000},
           // Beside the battle: what a real save at the level-up lesson holds, and more, stays as it was.
           {700,
            [&] {
              lobbyOf({1});
              Player::BeastSlots.Add(0, NewBeast(2));
              Player::CurrentStage.SetValue(2);
            },
            700},
           {800,
            [&] {
              lobbyOf(std::vector<int>(30, 4));
              Player::CurrentStage.SetValue(40);
              Player::AccountLevel.SetValue(9);
            },
            800},
           {2000, [&] { lobbyOf({1}); }, 2000}}) {
    std::ignore = Player::AwaitSave();  // so that no save of the last case lands after the removal
    std::filesystem::remove_all(DataFolder::PathOf("preferences"));  // a good copy would stand in for the save
    Start();
    Player::Tutorial = step;
    edit();
    for (const BeastDataPtr& beast : Player::BeastInLobby) Player::BeastKnownDic[beast->ID] = true;
    for (const auto& [slot, beast] : Player::BeastSlots) Player::BeastKnownDic[beast->ID] = true;
    StartFrom(Record().dump());
    EXPECT_EQ(Player::Tutorial, loadedStep) << step;
    EXPECT_TRUE(link.Notices.empty());
  }
}

TEST_F(Save, ABossThatWasOnlyReachedIsNotMarkedBeaten) {
  for (const auto& [reached, ending, beaten] : {std::tuple{400, -1, 2}, {401, -1, 3}, {2000, -1, 10}, {2000, 1, 11}}) {
    Player::MaxClearStage.SetValue(reached);
    Player::ClearAllStage = ending;
    StartFrom(Record().dump());
    EXPECT_EQ(std::count_if(Player::BossClearInfos.begin(), Player::BossClearInfos.end(),
                            [](BossClear boss) { return boss.IsClear; }),
              beaten);
  }
}

TEST_F(Save, AnythingThatWouldIndexOutOfRangeIsUnloadable) {
  Player::BeastInLobby = {NewBeast(1)};
  Player::EquipList = {std::make_shared<EquipData>(1910101, 1, 1)};
  const Json good = Record();
  ASSERT_TRUE(SaveStore::Open(good.dump()));
  for (const auto& [path, value] :
       std::vector<std::pair<std::string, Json>>{{"/Beast_BeastLobby/0/ID", 7},
                                                 {"/Beast_BeastSlots/5", good["Beast_BeastLobby"][0]},
                                                 {"/Beast_BeastFirmLevel/1000010", 2501},
                                                 {"/Beast_BeastFirmLevel/1000012", 1},
                                                 {"/Beast_BeastFirmKnown/1000990", true},
                                                 {"/Score_NewBeastQueue/0", 7},
                                                 {"/Score_CurrentStage", 0},
                                                 {"/Score_MaxClearStage", 2001},
                                                 {"/Score_AccountLevel", 0},
                                                 {"/Score_AccountLevelUpQueue/0", 100000},
                                                 {"/Quest_Level/Stage", 100000},
                                                 {"/Invent_Level/AddAtk/Level", -1},
                                                 {"/Invent_Level/AddAtk/Type", "Sloth"},
                                                 {"/Equip_EquipList/0/Place", 21},
                                                 {"/Equip_UnlockInventSlotCount", 21},
                                                 {"/Property_BuyGoodsCountMeatGold", 0},
                                                 {"/Lobby_CreatorStack", 1ll << 31},
                                                 {"/Property_Meat", 1.5},
                                                 {"/Property_Gold", true},
                                                 {"/Time_SavedTime", "2030-02-30 00:00:00"},
                                                 {"/Lobby_FuncLevel", Json::object()}}) {
    Json bad = good;
    bad[Json::json_pointer(path)] = value;
    EXPECT_FALSE(SaveStore::Open(bad.dump())) << path;
  }
}

TEST_F(Save, AnUnloadableSaveIsKeptAndTheLastGoodCopyTakesOver) {
  Player::Meat.SetValue(777);
  SaveNow();
  const std::string cut = Stored()->substr(0, 1000);
  Player::Meat.SetValue(1);
  Player::CurrentStage.SetValue(5000);
  SaveNow();  // spoilt, so it must not become the good copy

  int number = 0;
  for (const std::string& damaged : {*Stored(), cut, std::string(), std::string("{}")}) {
    StartFrom(damaged);
    EXPECT_EQ(Player::Meat.Value(), 777);
    EXPECT_EQ(Preferences::Get(SetAsideKey(++number)), damaged);
    EXPECT_FALSE(Player::IsLoadProcessFinished);
    EXPECT_EQ(link.Notices.at(0).Content, PlayerText(71000002));
    link.CloseNotice();
    EXPECT_TRUE(Player::IsLoadProcessFinished);
  }
}

// Nesting deep enough to exhaust the stack in any recursive copy, comparison or decoding of its tree.
TEST_F(Save, ADeeplyNestedSaveIsSetAsideWholeAndTheGoodCopyTakesOver) {
  Player::Meat.SetValue(777);
  SaveNow();
  const auto nested = [](std::string_view open, std::string_view close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  int number = 0;
  for (const std::string& member : {nested("[", "]", 60000), nested("{\"a\":", "}", 60000), nested("[", "]", 17)}) {
    std::string damaged = Record().dump();
    const std::string stack = "\"Lobby_CreatorStack\":" + Record()["Lobby_CreatorStack"].dump();
    damaged.replace(damaged.find(stack), stack.size(), "\"Lobby_CreatorStack\":" + member);
    StartFrom(damaged);
    EXPECT_EQ(Player::Meat.Value(), 777);
    EXPECT_EQ(Preferences::Get(SetAsideKey(++number)), damaged);
    EXPECT_EQ(link.Notices.at(0).Content, PlayerText(71000002));
  }
  // Brackets inside a text are no nesting.
  Json record = Record();
  record["Property_PurchasedPackage"] = {nested("[", "]", 60000)};
  StartFrom(record.dump());
  EXPECT_TRUE(link.Notices.empty());
  EXPECT_EQ(Record()["Property_PurchasedPackage"], record["Property_PurchasedPackage"]);
}

TEST_F(Save, AFileThatCannotBeReadIsMovedAsideAndSavingGoesOn) {
  Player::Meat.SetValue(777);
  SaveNow();
  const std::string file = DataFolder::PathOf(std::string("preferences/") + Player::SAVE_KEY + ".txt");
  ASSERT_TRUE(std::filesystem::remove(file));
  std::filesystem::create_directory(file);  // unlike a missing permission, this stops any user
  Start();
  EXPECT_EQ(Player::Meat.Value(), 777);
  EXPECT_TRUE(Preferences::Has(SetAsideKey(1)));
  EXPECT_TRUE(SaveNow());
}

TEST_F(Save, WithNoGoodCopyANewGameBegins) {
  Player::Meat.SetValue(777);
  Json record = Record();
  record.erase("SaveFileVersion");
  StartFrom(record.dump());
  Start();
  EXPECT_EQ(Player::Meat.Value(), 5);
  EXPECT_EQ(link.Notices.at(0).Content, PlayerText(71000003));
  link.CloseNotice();
  EXPECT_TRUE(Player::IsLoadProcessFinished);
  EXPECT_TRUE(SaveNow());
  EXPECT_EQ(Preferences::Get(SetAsideKey(1)), record.dump());
  EXPECT_FALSE(Preferences::Has(SetAsideKey(2)));
}

// A save that is gone with copies beside it was lost, as by a kill right after it was set aside: the first copy that
// loads takes over, is stored as the save, and the player is told. With nothing stored at all, a new game begins as
// ever, silently and storing nothing.
TEST_F(Save, AMissingSaveIsTakenOverByTheFirstCopyThatLoads) {
  const auto withMeat = [](int meat) {
    Player::Meat.SetValue(meat);
    return Record().dump();
  };
  const std::string unloadable = "{}";
  struct Case {
    const char* What;
    std::optional<std::string> GoodCopy;
    std::vector<std::string> SetAside;  // from the first on
    int Meat, Notice;                   // no notice: 0
  };
  const Case cases[]{
      {"only the good copy", withMeat(777), {}, 777, kSaveMissingText},
      {"the good copy before those set aside", withMeat(777), {withMeat(778)}, 777, kSaveMissingText},
      {"the latest set aside first", std::nullopt, {withMeat(777), withMeat(778), unloadable}, 778, kSaveMissingText},
      {"a good copy that does not load", unloadable, {withMeat(779)}, 779, kSaveMissingText},
      {"only copies that do not load", unloadable, {unloadable}, 5, kStartedAnewText},
      {"nothing stored", std::nullopt, {}, 5, 0},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.What);
    std::filesystem::remove_all(DataFolder::PathOf("preferences"));
    if (given.GoodCopy) {
      ASSERT_TRUE(Preferences::Set(SaveStore::kGoodCopyKey, *given.GoodCopy));
    }
    for (std::size_t i = 0; i < given.SetAside.size(); ++i) {
      ASSERT_TRUE(Preferences::Set(SetAsideKey(int(i) + 1), given.SetAside[i]));
    }
    Start();
    EXPECT_EQ(Player::Meat.Value(), given.Meat);
    if (given.Notice == 0) {
      EXPECT_TRUE(link.Notices.empty());
      EXPECT_TRUE(Player::IsLoadProcessFinished);
      EXPECT_FALSE(Preferences::Has(Player::SAVE_KEY)) << "a new player is stored at the first save";
      EXPECT_FALSE(Preferences::Has(SaveStore::kGoodCopyKey));
      continue;
    }
    ASSERT_EQ(link.Notices.size(), 1u);
    EXPECT_EQ(link.Notices[0].Content, PlayerText(given.Notice));
    EXPECT_FALSE(Player::IsLoadProcessFinished) << "the title waits for the notice";
    link.CloseNotice();
    EXPECT_TRUE(Player::IsLoadProcessFinished);
    for (std::size_t i = 0; i < given.SetAside.size(); ++i) {
      EXPECT_EQ(Preferences::Get(SetAsideKey(int(i) + 1)), given.SetAside[i]) << "the copies stay as they were";
    }
    if (given.Notice == kStartedAnewText) continue;
    if (given.GoodCopy && !SaveStore::Open(given.GoodCopy)) {
      EXPECT_EQ(Preferences::Get(SetAsideKey(int(given.SetAside.size()) + 1)), given.GoodCopy)
          << "a good copy that did not load is kept aside before another takes its place";
    }
    std::ignore = Player::AwaitSave();
    for (const char* key : {Player::SAVE_KEY, SaveStore::kGoodCopyKey}) {
      EXPECT_EQ(SaveStore::Open(Preferences::Get(key)).value().Meat.Value(), given.Meat) << key;
    }
  }
}

// As a player may kill the game, or the machine lose power, at any moment of a start that finds its save damaged: a
// pipe, here, which is set aside as it is. Each round kills the start as it enters one more sync than the last, up
// to a start that runs through; the start after each kill must go on from the progress saved.
TEST_F(Save, AKillAtAnyMomentOfAStartOnADamagedSaveLosesNoProgress) {
  constexpr int kMostSyncs = 40;
  const std::string file = DataFolder::PathOf(std::string("preferences/") + Player::SAVE_KEY + ".txt");
  const OutsideFile outside(data.Path() + "-outside");
  Player::Meat.SetValue(777);
  Player::Tutorial = 2000;
  ASSERT_TRUE(SaveNow());
  for (int sync = 1;; ++sync) {
    ASSERT_LE(sync, kMostSyncs) << "the start never ran through";
    SCOPED_TRACE("killed at sync " + std::to_string(sync));
    std::filesystem::remove(file);
    Put(Obstacle::Pipe, file, outside);
    SaveWriter::Settle();  // ends the writer's thread: a child may start threads only after a fork from one
    DataFolder::AwaitBehind();
    const int status = StatusInChild(
        [&] {
          KillAtSync(sync);
          Start();
          return SaveNow() ? 0 : 1;
        },
        30);
    ASSERT_TRUE(status == 0 || status == -2) << "-1: the start hung; 1: it did not save";

    Start();
    EXPECT_EQ(Player::Meat.Value(), 777);
    EXPECT_EQ(Player::Tutorial, 2000) << "the tutorial began again";
    ASSERT_TRUE(SaveNow());
    if (status == 0) break;
  }
}

// The data folder, or the preferences' folder in it, stands but cannot be read: what it holds may be the player's
// save, so the load gives a new game that is never saved, the player is told why and where, and nothing in the
// folder changes, even once it can be read again in the same run (a disk connected in play).
TEST_F(Save, AFolderThatCannotBeReadIsNamedAndNeverWrittenTo) {
  namespace fs = std::filesystem;
  const std::string folder = data.Path(), away = data.Path() + "-away", preferences = data.Path() + "/preferences";
  struct Case {
    const char* What;
    std::string Faulty;  // the path that the notice names
    int Text;
    std::function<void()> Break, Mend;
  };
  const Case cases[]{
      {"the preferences' folder moved and a link left in its place", preferences, kNotAFolderText,
       [&] {
         fs::rename(preferences, away);
         fs::create_symlink(away, preferences);
       },
       [&] {
         fs::remove(preferences);
         fs::rename(away, preferences);
       }},
      {"the data folder a link to a disk that is not connected", folder, kLeadsNowhereText,
       [&] {
         fs::rename(folder, away);
         fs::create_symlink(away + "-unplugged", folder);
       },
       [&] {  // the disk comes, and the link leads to the folder
         fs::remove(folder);
         fs::create_symlink(away, folder);
       }},
      {"a file in the place of the data folder", folder, kNotAFolderText,
       [&] {
         fs::rename(folder, away);
         std::ofstream(folder) << "not a folder";
       },
       [&] {
         fs::remove(folder);
         fs::rename(away, folder);
       }},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.What);
    Player::Meat.SetValue(777);
    ASSERT_TRUE(SaveNow());
    const auto save = Stored(), goodCopy = Preferences::Get(SaveStore::kGoodCopyKey);
    given.Break();
    Restart();
    Start();
    EXPECT_EQ(Player::Meat.Value(), 5);
    EXPECT_EQ(Player::Tutorial, -1);
    EXPECT_TRUE(link.Notices.empty()) << "the start-up tells it, before the consent";
    EXPECT_TRUE(SaveStore::TellIfFolderUnreadable([] {}));
    ASSERT_EQ(link.Notices.size(), 1u);
    EXPECT_EQ(link.Notices[0].Content,
              Format(PlayerText(given.Text), given.Faulty) + "\n\n" + PlayerText(kNothingIsSavedText));

    given.Mend();
    Player::Meat.SetValue(1);
    EXPECT_FALSE(SaveNow());
    EXPECT_FALSE(Player::StorePlainSave(Record().dump()));
    EXPECT_EQ(link.Notices.size(), 1u) << "saving is off, and was told so";
    EXPECT_EQ(Stored(), save);
    EXPECT_EQ(Preferences::Get(SaveStore::kGoodCopyKey), goodCopy);
    if (fs::is_symlink(folder)) {  // as the disk, from here on, holds the folder
      fs::remove(folder);
      fs::rename(away, folder);
    }
    Restart();
    Start();
    EXPECT_FALSE(SaveStore::TellIfFolderUnreadable([] {}));
    EXPECT_EQ(Player::Meat.Value(), 777);
    EXPECT_TRUE(link.Notices.empty());
  }
}

TEST_F(Save, APathIsShownAsValidTextWithoutMarkupAndWithItsEnds) {
  EXPECT_EQ(SaveStore::ShownPath("/home/zoë/.local/share/skarnholt"), "/home/zoë/.local/share/skarnholt");
  EXPECT_EQ(SaveStore::ShownPath("/a\xff\xc3/b\n\xe2\x82"), "/a\uFFFD\uFFFD/b\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(SaveStore::ShownPath("/\xc0\xaf/\xed\xa0\x80"), "/\uFFFD\uFFFD/\uFFFD\uFFFD\uFFFD")
      << "no overlong or half pair";
  EXPECT_EQ(SaveStore::ShownPath("/<color=#FF0000>x"), "/<\u2060color=#FF0000>x");
  std::string longest = "/home";
  while (longest.size() < 1000) longest += "/a-folder-名";
  const std::string shown = SaveStore::ShownPath(longest + "/preferences");
  EXPECT_TRUE(shown.starts_with("/home/a-folder-名/"));
  EXPECT_TRUE(shown.ends_with("名/preferences"));
  EXPECT_NE(shown.find("…"), std::string::npos);
  EXPECT_LT(shown.size(), 300u);
}

TEST_F(Save, AFailedWriteIsToldOnceAndTriedAgain) {
  SaveNow();
  const auto before = Stored();
  const std::string away = data.Path() + "-away";
  std::filesystem::rename(data.Path(), away);
  std::filesystem::create_symlink("/dev/null", data.Path());  // unlike a read-only folder, this stops any user
  Player::Meat.SetValue(777);
  EXPECT_FALSE(SaveNow());
  EXPECT_FALSE(SaveNow());
  EXPECT_EQ(link.Notices.size(), 1u);
  EXPECT_EQ(link.Notices.at(0).Content, PlayerText(kInTheWayText)) << "a file stands where the folder belongs";
  std::filesystem::remove(data.Path());
  std::filesystem::rename(away, data.Path());

  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(SaveNow());
  Start();
  EXPECT_EQ(Player::Meat.Value(), 777);
}

TEST_F(Save, TheFailedSaveNoticeSaysWhatHappened) {
  const SmallDisk disk(data.Path(), 1 << 20);
  if (!disk.IsMounted()) GTEST_SKIP() << "no right to mount a file system here";
  Player::Meat.SetValue(777);
  ASSERT_TRUE(SaveNow());
  const auto saved = Stored();
  const auto failsWith = [&](int text) {
    Player::Meat.Add(1);
    EXPECT_FALSE(SaveNow());
    ASSERT_EQ(link.Notices.size(), 1u);
    EXPECT_EQ(link.Notices.at(0).Content, PlayerText(text));
    link.CloseNotice();
    EXPECT_EQ(Stored(), saved);
  };
  disk.Fill();
  failsWith(kNoRoomText);
  disk.Empty();
  EXPECT_TRUE(SaveNow());
  const auto savedAgain = Stored();
  disk.SetReadOnly(true);
  Player::Meat.Add(1);
  EXPECT_FALSE(SaveNow());
  ASSERT_EQ(link.Notices.size(), 1u);
  EXPECT_EQ(link.Notices.at(0).Content, PlayerText(kNoPermissionText));
  EXPECT_EQ(Stored(), savedAgain);
  disk.SetReadOnly(false);
  EXPECT_TRUE(SaveNow());
  Start();
  EXPECT_EQ(Player::Meat.Value(), 779);
  EXPECT_EQ(SaveStore::WriteFailedText(EIO), kDiskErrorText);
}

// Each at the save's own name and at its temporary one, as a damaged disk or another user may leave them.
TEST_F(Save, WhateverStandsAtTheSavesNamesTheGameSavesOn) {
  const OutsideFile outside(data.Path() + "-outside");
  const std::string file = DataFolder::PathOf(std::string("preferences/") + Player::SAVE_KEY + ".txt");
  int setAside = 0;
  for (const char* suffix : {".new", ""}) {
    for (const Obstacle obstacle : kObstacles) {
      SCOPED_TRACE(std::string(NameOf(obstacle)) + " at " + file + suffix);
      Player::Meat.SetValue(700 + setAside);
      ASSERT_TRUE(SaveNow());
      std::filesystem::remove(file + suffix);
      Put(obstacle, file + suffix, outside);
      // Loading may save in the background (the compensation for an update does), which must be on disk before the
      // files are touched again.
      Start();
      std::ignore = Player::AwaitSave();
      EXPECT_EQ(Player::Meat.Value(), 700 + setAside) << "from the good copy";
      EXPECT_EQ(Preferences::Has(SetAsideKey(setAside + 1)), *suffix == '\0');
      if (*suffix == '\0') ++setAside;
      while (!link.Notices.empty()) link.CloseNotice();
      Player::Meat.SetValue(777);
      EXPECT_TRUE(SaveNow());
      EXPECT_TRUE(link.Notices.empty());
      Start();
      std::ignore = Player::AwaitSave();
      EXPECT_EQ(Player::Meat.Value(), 777);
      EXPECT_TRUE(outside.IsUntouched());
      std::filesystem::remove_all(file + ".new");
    }
  }
}

TEST_F(Save, TheLastDayOfTheCalendarIsSavedAsItIs) {
  const DateTime last = DateTime::From({9999, 12, 31, 23, 59, 59});
  Time::SimulateUtc(last);
  ASSERT_TRUE(SaveNow());
  EXPECT_TRUE(Record()["Time_SavedTime"].get<std::string>().starts_with("9999-12-31")) << Record()["Time_SavedTime"];
  Start();
  EXPECT_EQ(Player::LastSavedTime.Calendar().Year, 9999);
}

// The game does not wait for its saves, so a failure is told on a later frame.
TEST_F(Save, AFailureIsToldOnAFrameWithoutWaiting) {
  constexpr int kMostFrames = 10'000;
  const std::string away = data.Path() + "-away";
  std::filesystem::rename(data.Path(), away);
  std::filesystem::create_symlink("/dev/null", data.Path());
  EXPECT_TRUE(Player::SaveData(true)) << "saving is on";
  int frames = 0;
  for (; link.Notices.empty() && frames < kMostFrames; ++frames) {
    Step();
    usleep(1000);  // the writer's thread takes real time
  }
  std::filesystem::remove(data.Path());
  std::filesystem::rename(away, data.Path());
  ASSERT_EQ(link.Notices.size(), 1u);
  EXPECT_GT(frames, 0) << "told inside the save, before the writer could have failed";
  EXPECT_EQ(link.Notices[0].Content, PlayerText(kInTheWayText)) << "a file stands where the folder belongs";
  EXPECT_FALSE(Player::AwaitSave());
  EXPECT_EQ(link.Notices.size(), 1u) << "told twice";
}

// A defect that throws on the writer's thread is reported as any other, and the save counts as failed.
TEST_F(Save, ACheckThatThrowsIsReportedOnTheMainThread) {
  DB().QuestDic.Remove(DB().QuestDic.begin()->first);  // every lookup of that quest now throws
  EXPECT_FALSE(SaveNow());
  EXPECT_EQ(TakeErrors(), 1);
  EXPECT_EQ(link.Notices.size(), 1u);
}

// Saves made faster than the disk takes them: the last one made is the one that stays, and is the good copy.
TEST_F(Save, NoSaveIsOvertakenByAnEarlierOne) {
  constexpr int kSaves = 40;
  for (int meat = 1; meat <= kSaves; ++meat) {
    Player::Meat.SetValue(meat);
    ASSERT_TRUE(Player::SaveData(true));
  }
  EXPECT_EQ(SaveStore::Open(Stored()).value().Meat.Value(), kSaves);
  EXPECT_EQ(Preferences::Get(SaveStore::kGoodCopyKey), Stored());
  EXPECT_TRUE(link.Notices.empty());
}

// The saver is killed while its writer thread is at work. The last round waits until one of its saves has landed,
// which shows that the thread of a forked saver runs at all.
TEST_F(Save, AKillWhileSavingLeavesAWholeSave) {
  constexpr int kRounds = 20, kMostWaits = 10'000;
  SaveNow();
  for (int round = 0; round <= kRounds; ++round) {
    const std::optional<std::string> before = Stored();
    SaveWriter::Settle();  // ends the writer's thread: a child may start threads only after a fork from one
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (;;) {  // until the parent kills it
        Player::Meat.Add(1);
        Player::SaveData(true);
      }
    }
    if (round < kRounds) {
      usleep(2000 + 700 * round);
    } else {
      int waits = 0;
      while (Preferences::Get(Player::SAVE_KEY) == before && ++waits < kMostWaits) usleep(1000);
      EXPECT_LT(waits, kMostWaits) << "no save of the saver's landed";
    }
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_TRUE(SaveStore::Open(Stored())) << round;
  }
}

// A writer's thread that cannot be started leaves the save waiting, and the wait for it stores it on the waiting
// thread: quitting neither hangs nor loses it. The address sanitizer maps its own memory as it goes, which the
// child's limit would break.
TEST_F(Save, ASaveWhoseThreadCannotStartIsStoredByTheWaitForIt) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs room that the limit takes away";
#endif
  SaveNow();
  SaveWriter::Settle();  // ends the writer's thread: the child's first save must start one
  const int status = StatusInChild(
      [] {
        if (!LeaveNoRoomForThreads()) return 3;
        Player::Meat.SetValue(4321);
        return Player::SaveData(true) && Player::AwaitSave() ? 0 : 4;
      },
      20);
  ASSERT_EQ(status, 0) << "-1: the wait hung; 3: threads start all the same; 4: not stored";
  EXPECT_EQ(SaveStore::Open(Stored()).value().Meat.Value(), 4321);
}

// Some desktop libraries switch the C library to the player's locale, and many locales mark decimals by a comma.
TEST_F(Save, ADecimalCommaLocaleReadsAndWritesTheSameFigures) {
  Player::Gold.SetValue(1234.5);
  Player::BeastInLobby = {NewBeast(3)};
  Player::Tutorial = Tuning::kTutorialFinished;  // as a third grade comes only after it
  SaveNow();
  const Json record = Record();
  const float speed = DB().GetBeastRawMoveSpeed(kFirstBeast), chance = DB().SupplyBoxShowChance();
  ASSERT_NE(speed * chance, std::round(speed * chance)) << "a lost fraction would not show";

  const std::string usual = setlocale(LC_ALL, nullptr);
  if (!setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no decimal-comma locale is installed";
  const std::locale usualStreams = std::locale::global(std::locale("de_DE.UTF-8"));
  Start();
  const Json loaded = Record();
  SaveNow();
  Start();
  const Json again = Record();
  const float speedThere = DB().GetBeastRawMoveSpeed(kFirstBeast), chanceThere = DB().SupplyBoxShowChance();
  EXPECT_TRUE(Player::AwaitSave()) << "the loading's own save, which reads numbers by the locale";
  std::locale::global(usualStreams);
  setlocale(LC_ALL, usual.c_str());

  EXPECT_EQ(Json::diff(record, loaded), Json::array());
  EXPECT_EQ(Json::diff(record, again), Json::array());
  EXPECT_EQ(speedThere, speed);
  EXPECT_EQ(chanceThere, chance);
}

TEST_F(Save, GiftsWaitForTheirButtonAndHoldTheTitle) {
  const DateTime savedAt = Player::LastSavedTime;
  Time::SimulateUtc(savedAt + TimeSpan::FromHours(5));
  StartFromVersion(1050);
  ASSERT_EQ(link.Notices.size(), 3u);
  EXPECT_TRUE(link.Notices[0].Title.ends_with("Ⅱ"));
  EXPECT_EQ(Player::Candy.Value(), 0);
  while (!link.Notices.empty()) {
    EXPECT_FALSE(Player::IsLoadProcessFinished);
    link.CloseNotice();
  }
  EXPECT_TRUE(Player::IsLoadProcessFinished);
  Start();
  EXPECT_EQ(Player::Candy.Value(), 15000);
  EXPECT_EQ(Player::LastSavedTime, savedAt);

  Player::EventReward190419([] {}, 0, true);
  link.CloseNotice();
  EXPECT_EQ(Player::Candy.Value(), 20000);
}

TEST_F(Save, OldRefundsArePaidOnceEvenWithoutBuildInfo) {
  PhoneInfo::SetLanguage(eLang::FR);
  Player::Gold.SetValue(2e14);
  StartFromVersion(25, false);
  EXPECT_EQ(Player::Candy.Value(), 300);
  EXPECT_EQ(Player::Meat.Value(), 1505);
  EXPECT_EQ(Player::Gold.Value(), 7865185000000);
  EXPECT_EQ(Player::BeastInLobby.size(), 1u);
  EXPECT_EQ(link.Notices.size(), 4u) << "the gifts, but no notice in a language that has none";

  const Json paid = Record();
  Start(false);
  EXPECT_EQ(Record(), paid);
  EXPECT_TRUE(link.Notices.empty());
  StartFromVersion(9999);
  EXPECT_EQ(Record()["SaveFileVersion"], 9999);
}

TEST_F(Save, LevelsBeyondAFormerPriceTableAddNoRefund) {
  std::int64_t expected = 1000 + 3000 + 5000 + 4 * (10000 + 30000 + 50000 + 100000);
  for (int level = 0; level <= 18; ++level) expected -= DB().CreatorUpgradeDic[level].Cost;
  Player::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].SetValue(DB().LastLevel(eLobbyStatus::CreatorUpgrade));
  StartFromVersion(1048);
  EXPECT_EQ(Player::Candy.Value(), expected);
  EXPECT_NE(link.Notices.at(0).Content.find(">Egg<"), std::string::npos);
}

class Cloud : public Save {
 protected:
  void SetUp() override {
    Save::SetUp();
    Player::Meat.SetValue(777);
    SaveNow();
    uploaded = Player::GetSaveDataMetaForCloud();
    Player::Meat.SetValue(1);
    SaveNow();
    local = Stored();
  }

  void Download(const std::string& text) {
    Player::SetDisableSave();
    Player::LoadUserPropertyFromCloud(text);
  }

  std::string uploaded;
  std::optional<std::string> local;
};

TEST_F(Cloud, TheServerCopyReplacesTheSaveAndEndsTheRun) {
  Download(uploaded);
  EXPECT_EQ(link.Choice.value().Server.Meat, 777);
  EXPECT_EQ(link.Choice->Local.Meat, 1);
  link.Choice->OnServer();
  EXPECT_FALSE(SaveNow());
  EXPECT_EQ(link.BackKeyHolds, 1);
  link.CloseNotice();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Preferences::Get(Player::BACKUP_KEY), local);
  Start();
  EXPECT_EQ(Player::Meat.Value(), 777);
}

TEST_F(Cloud, TheLocalChoiceChangesNothing) {
  Download(uploaded);
  link.Choice.value().OnLocal();
  EXPECT_EQ(Stored(), local);
  EXPECT_EQ(link.Resumes, 1);
  EXPECT_TRUE(SaveNow());
}

// A record nested far too deep to copy or decode.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(Cloud, ABadCopyIsRefusedAndSavingResumes) {
  for (const auto& [name, value] : std::vector<std::pair<std::string, Json>>{{"SaveData", SaveStore::Seal("{}")},
                                                                             {"SaveData", ""},
                                                                             {"Level", "high"},
                                                                             {"Gold", "1,5"},
                                                                             {"DateTime", "noon"},
                                                                             {"Egg", 3},
                                                                             {"SaveData", Deep(60000)}}) {
    Json meta = Json::parse(uploaded);
    meta[name] = value;
    Download(meta.dump());
    EXPECT_FALSE(link.Choice) << name;
    EXPECT_EQ(link.Notices.at(0).Title, PlayerText(82000980));
    link.CloseNotice();
    EXPECT_FALSE(link.IsBlocked);
    EXPECT_EQ(Stored(), local);
    EXPECT_TRUE(SaveNow(false));
  }
}

TEST_F(Cloud, TheServiceIsReadyOnlyOnceItsStoreReports) {
  CloudService absent;
  absent.Initialize();
  EXPECT_TRUE(absent.IsInitProcess());
  EXPECT_FALSE(absent.IsInitialize);

  struct ReadyStore : CloudStore {
    void Initialize(const Report& report) override { report(true); }
  };
  CloudService service;
  service.SetStore(std::make_unique<ReadyStore>());
  int reports = 0;
  for (int i = 0; i < 2; ++i) service.Initialize([&](bool) { ++reports; });
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(service.IsInitialize);
  EXPECT_FALSE(service.IsInitProcess());
}

}  // namespace
}  // namespace skarn
