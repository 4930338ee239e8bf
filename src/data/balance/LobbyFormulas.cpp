/*
 * Covers the lobby: room and creation of beasts, mutants, inventions, quests, shop offers, cooking
 * and offline gold. Most functions combine a design table with the player's saved level, or read a
 * finished figure from LobbyStatusDic. NewbieID ties several together, since it settles the beast
 * id first and then asks GetMutantChance about that id. Invention bonuses go through
 * GetInventionValue, which the cooking and offline formulas apply as fractions.
 */
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"

namespace skarn {
namespace {

constexpr int kFirstMutantLevel = 120;
// The chance grows from level 120 on: level 620 gives 500 * 0.00002 = 0.01 before the lobby bonus.
constexpr float kMutantChancePerLevel = 0.00002f;
constexpr int kCandyPerCookMinute = 10, kMaxCookCandy = 300;
constexpr int kDaysPaidAway = 3;  // the most that offline gold pays for

}  // namespace

int GameData::LobbySpace() const { return RoundToInt(LobbyStatusDic[eLobbyStatus::Space]); }
bool GameData::HasEmptyRoomLobby() const { return GameLink::Current().LobbyBeastCount() < LobbySpace(); }
int GameData::CreatorMaxStack() const { return RoundToInt(LobbyStatusDic[eLobbyStatus::CreatorMaxCount]); }
// The status is a factor on the base time, so 0.8 means a beast takes 80 percent of it.
float GameData::CreatorTime() const { return BaseNewbieProductTime * LobbyStatusDic[eLobbyStatus::CreatorTime]; }
float GameData::UpgradeChance() const { return LobbyStatusDic[eLobbyStatus::UnionUpgradeChance]; }

int GameData::NewbieID() const {
  int id = DefaultNewBeastID;
  const int upgrade = UserProperty::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].Value();
  // The upgrade applies only while the player has it switched on. A row with BeastID 3 moves the
  // id up by 30, which leaves the id right after it free for the mutant.
  if (upgrade > 0 && UserProperty::ActiveCreatorUpgrade) id += 10 * CreatorUpgradeDic[upgrade].BeastID;
  return Random::Value() < GetMutantChance(id) ? id + 1 : id;
}

float GameData::GetMutantChance(int id) const {
  // The order of these tests sets their priority: the cheat beats the tutorial, and the tutorial
  // beats the guaranteed first mutant.
  if (IsCheatModeMutantChance) return 1;
  if (UserProperty::IsOnTutorial()) return 0;
  const int level = UserProperty::BeastLevel[id].Value();
  if (level < kFirstMutantLevel) return 0;
  if (id == DefaultNewBeastID && !UserProperty::BeastKnownDic[id + 1]) return 1;  // the first one is certain
  return float(level - kFirstMutantLevel) * kMutantChancePerLevel + LobbyStatusDic[eLobbyStatus::MutantChance];
}

Rgba GameData::GetBeastGradeColor(int id) const {
  // Both casts are needed, because integer division would turn grades below the maximum into 0.
  return GameLink::Current().GradeColor(float(BeastDic[id].Grade) / float(BeastMaxGrade));
}

float GameData::GetInventionValue(eInvent type) const {
  const int level = UserProperty::InventLevel[type].Level;
  // Level 0 means not yet invented and gives 0 without looking for a row.
  return level > 0 ? InventionDic[type].Value[level].Factor : 0;
}

bool GameData::IsInventMaxLevel(eInvent type) const {
  // An invention is finished when its table has no row for the next level, so adding rows reopens
  // it.
  return !InventionDic[type].Value.Contains(UserProperty::InventLevel[type].Level + 1);
}

bool GameData::IsAllInventFinished() const {
  return std::all_of(InventionDic.begin(), InventionDic.end(),
                     [this](const auto& entry) { return IsInventMaxLevel(entry.first); });
}

float GameData::GetInventProgress() const {
  constexpr float kLeastShown = 0.001f;
  int sum = 0;
  for (const auto& [type, invention] : UserProperty::InventLevel) sum += invention.Level;
  // Any progress shows as at least 0.001, so one level out of 2000 doesn't look like none; exactly
  // 0 is kept for no levels at all.
  return sum > 0 ? std::max(kLeastShown, float(sum) / float(InventAllMaxLevel)) : 0;
}

// Sums the weights of the types still open to a pick; an empty exceptList gives the full total,
// and excluding all types gives 0.
float GameData::GetChanceSumInventItem(const std::vector<eInvent>& exceptList) const {
  float sum = 0;
  for (const auto& [type, weight] : InventPickBasePercentDic) {
    if (std::find(exceptList.begin(), exceptList.end(), type) == exceptList.end()) sum += weight;
  }
  return sum;
}

// The reference points into QuestDic, so it is valid only as long as that table is unchanged.
const QuestValueDB& GameData::GetQuestLevelValue(eQuest quest) const {
  return QuestDic[quest].Value[UserProperty::QuestLevel[quest].Value()];
}

const MeatGoldDB& GameData::NextMeatGoldOffer() const {
  return MeatGoldDic[std::min(UserProperty::BuyGoodsCountMeatGold, MeatGoldDic.Count())];
}

const MeatEggDB& GameData::NextMeatEggOffer() const {
  return MeatEggDic[std::min(UserProperty::BuyGoodsCountMeatEgg, MeatEggDic.Count() - 1)];
}

float GameData::GetChanceSumEquipItem(const std::vector<int>& candidList) const {
  float sum = 0;
  for (const int id : candidList) sum += EquipItemDic[id].DropChance;
  return sum;
}

TimeSpan GameData::CookTime() const {
  return TimeSpan::FromMinutes(GameLink::Current().BaseCookMinutes() *
                               (1 - GetInventionValue(eInvent::ReduceCookTIme)));
}

int GameData::GetCandyForCookTime(TimeSpan remainTime) {
  return TruncateToInt(
      std::min<double>(std::nearbyint(remainTime.TotalMinutes()) * kCandyPerCookMinute, kMaxCookCandy));
}

double GameData::GetOfflineGold(double leaveMinute) const {
  const float raise = 1 + GetInventionValue(eInvent::OfflineGold);
  const double perMinute = UserProperty::BeastGoldPerMinute;
  const double gold = raise * ((perMinute * leaveMinute) * LeaveRewardGoldRatio);
  // The limit is on time rather than on gold, so the invention bonus and the ratio apply to it
  // too. With 2 gold per minute, a ratio of 0.5 and no bonus, 5000 minutes would earn 5000 but are
  // held to the 4320 of three days.
  const double most = raise * (perMinute * 60 * 24 * kDaysPaidAway) * LeaveRewardGoldRatio;
  return std::nearbyint(std::min(gold, most));
}

}  // namespace skarn
