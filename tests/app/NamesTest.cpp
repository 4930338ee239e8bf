// A missing sound is silent and a missing icon has a stand-in, so only these tests notice either. Names in content are
// checked by the bake.

#include <filesystem>
#include <regex>
#include <set>

#include "app/resources/UIElements.h"
#include "data/GameData.h"
#include "engine/audio/SoundSource.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "support/GameTest.h"

namespace skarn {
namespace {

using Names = GameTest;

// The first group of every match in the game's sources, leaving out the save's keys in src/data.
std::set<std::string> InSources(const char* pattern) {
  const std::regex wanted(pattern);
  std::set<std::string> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(PROJECT_FOLDER "/src")) {
    if (!file.is_regular_file() || file.path().string().starts_with(PROJECT_FOLDER "/src/data/")) continue;
    const std::string text = ReadFile(file.path()).value();
    for (std::sregex_iterator match(text.begin(), text.end(), wanted), end; match != end; ++match) {
      found.insert((*match)[1]);
    }
  }
  return found;
}

TEST_F(Names, EverySoundInTheCodeExists) {
  // The stems of numbered takes that do not run from 1 to 3, or that have an ending.
  struct Takes {
    int First = 1, Last = 3;
    std::string Ending;
  };
  std::map<std::string, Takes> takes{{"Battle_Beast_FootStep_D", {1, 3, "_KingCalamity"}},
                                     {"Battle_Beast_FootStep_E", {1, 3, "_KingGrave"}},
                                     {"Battle_Beast_FootStep_F", {1, 3, "_GodTaren"}},
                                     {"Battle_Beast_FootStep_G", {1, 3, "_GodMagic"}},
                                     {"Battle_Firework_land_0", {1, 9}},
                                     {"Battle_Support_Attacker_Skill_0", {1, 2}},
                                     {"Battle_Troop_Destory", {1, 2}},
                                     {"Battle_Troop_Shoot", {1, 4}},
                                     {"Battle_TroopB_Shoot", {1, 4}},
                                     {"Lobby_Union", {2, 4}}};
  const auto exists = [](const std::string& name) {
    return SoundClip::Find("Sounds/Effects/" + name) || SoundClip::Find("Sounds/Musics/" + name);
  };
  const auto names = InSources(R"re("((?:Battle|Boss|Lobby|Ending|Title|Tutorial)_[\w.]+))re");
  EXPECT_TRUE(names.contains("Lobby_Yes"));
  for (const std::string& name : names) {
    if (exists(name)) continue;
    const auto& [first, last, ending] = takes[name];
    for (int take = first; take <= last; ++take) EXPECT_TRUE(exists(name + std::to_string(take) + ending)) << name;
  }
}

TEST_F(Names, EveryTemplateInTheCodeExists) {
  const auto names = InSources(R"re((?:Templates::Get|Templates::Find|GetObject)\("([^"]+)"\))re");
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(Templates::Find(name)) << name;
  for (const std::string& name : InSources(R"re(GetElement<\w+>\("([^"]+)"\))re")) {
    EXPECT_TRUE(Templates::Find("Elements/" + name)) << name;
  }
}

// Loading the world makes every row of the upgrades, quests and shop, and fails on an icon that one of them lacks.
TEST_F(Names, EveryRowInventionAndItemHasItsIcon) {
  EnterWorldPastTutorial();
  const UIElements& elements = *app().UIElements;
  for (const auto& [type, row] : GameData::Instance().InventionDic) EXPECT_TRUE(elements.InventIconDic[type]);
  for (const auto& [id, row] : GameData::Instance().EquipItemDic) EXPECT_TRUE(elements.EquipIconDic.Contains(id)) << id;
}

}  // namespace
}  // namespace skarn
