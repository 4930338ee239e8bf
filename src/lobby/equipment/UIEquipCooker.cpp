/*
 * Draws random items from the item table and works out what two cooked items turn into. Each
 * picker filters the table into a list of ids and hands it to randomPickEquipItem, which draws one
 * by weight. GetCookedItem settles the id and the level separately and joins them in a new item.
 * The id may come from such a draw, while the level formula makes no roll of its own.
 */
#include "lobby/equipment/UIEquipCooker.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "data/RandomPicks.h"
#include "data/UserProperty.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace skarn {
namespace {

constexpr int itemMaxLevel = Tuning::EquipItemMaxLevel;
constexpr float kSameKindUpgradeChance = 0.05f, kMixedUpgradeChance = 0.175f;
constexpr float kLevelsPerGrade = 0.8f;
constexpr int kDivisorPerGradeGap = 4;
constexpr std::array<float, EquipData::kMaxGrade> kCookMinutes{10, 20, 30, 40, 59.9f};

template <class Test>
std::vector<int> ItemsThat(Test test) {
  std::vector<int> ids;
  for (const auto& [id, row] : GameData::Instance().EquipItemDic) {
    if (test(id, row)) ids.push_back(id);
  }
  return ids;
}

// With orNext the next grade joins the pool and the asked one stays in it: grade 3 admits 3 and 4,
// so an upgrade is possible but not certain.
bool HasGrade(int id, int grade, bool orNext) {
  const int own = EquipData::GetGrade(id);
  return own == grade || (orNext && own == grade + 1);
}

}  // namespace

int UIEquipCooker::selectRandomEquipItem(int exceptA, int exceptB) {
  return randomPickEquipItem(ItemsThat([=](int id, const EquipItemDB& row) {
    // The stage test is strict: an item with LootableStage 5 enters the pool once MaxClearStage is
    // 6.
    return row.LootableStage < UserProperty::MaxClearStage.Value() && id != exceptA && id != exceptB;
  }));
}

int UIEquipCooker::GetAllRandomEquipItemIgnoreStage(int minGrade) {
  return randomPickEquipItem(
      ItemsThat([=](int id, const EquipItemDB&) { return EquipData::GetGrade(id) >= minGrade; }));
}

int UIEquipCooker::GetEquipItemByRole(eBeastRole role) {
  return randomPickEquipItem(ItemsThat([=](int, const EquipItemDB& row) { return row.Role == role; }));
}

int UIEquipCooker::selectRandomEquipItemFromSameRole(eBeastRole role, int grade, bool chanceToUpgrade) {
  return randomPickEquipItem(ItemsThat(
      [=](int id, const EquipItemDB& row) { return row.Role == role && HasGrade(id, grade, chanceToUpgrade); }));
}

int UIEquipCooker::selectRandomEquipItemFromGrade(int grade, bool chanceToUpgrade) {
  return randomPickEquipItem(
      ItemsThat([=](int id, const EquipItemDB&) { return HasGrade(id, grade, chanceToUpgrade); }));
}

// Walks the shuffled list, adding up chances until the running sum reaches the mark. With chances
// 30 and 10, a sum of 40 and a roll of 0.8, the mark is 32: the first item stops at 30, so the
// second, at 40, is taken.
int UIEquipCooker::randomPickEquipItem(std::vector<int> candidates) {
  const GameData& db = GameData::Instance();
  Random::Seed(static_cast<std::uint32_t>(Time::UtcNow().Ticks));
  Sorter::RandomSort(candidates);
  const float mark = db.GetChanceSumEquipItem(candidates) * Random::Value();
  int sum = 0;
  for (const int id : candidates) {
    sum += RoundToInt(db.EquipItemDic[id].DropChance);
    if (mark <= float(sum)) return id;
  }
  return kNoItem;
}

EquipDataPtr UIEquipCooker::GetCookedItem(const EquipData& a, const EquipData& b) {
  int id = getCookedItemID(a, b);
  // Catches both kNoItem from an empty pool and a raised id that has no row; the better
  // ingredient's id is used instead.
  if (!GameData::Instance().EquipItemDic.Contains(id)) id = EquipData::GetBetterItem(a, b).ID;
  return std::make_shared<EquipData>(id, getCookedItemLevel(a, b), EquipPlace::kCooked);
}

int UIEquipCooker::getCookedItemID(const EquipData& a, const EquipData& b) {
  const EquipData& better = EquipData::GetBetterItem(a, b);
  if (EquipData::IsSameKind(a, b)) {
    const bool rises = !better.IsMaxGrade() && Random::Value() < kSameKindUpgradeChance;
    return rises ? better.ID + EquipData::kGradeStep : better.ID;
  }
  const bool upgrade = Random::Value() < kMixedUpgradeChance;
  return a.Role() == b.Role() ? selectRandomEquipItemFromSameRole(a.Role(), better.Grade(), upgrade)
                              : selectRandomEquipItemFromGrade(better.Grade(), upgrade);
}

int UIEquipCooker::getCookedItemLevel(const EquipData& a, const EquipData& b) {
  const EquipData& better = EquipData::GetBetterItem(a, b);
  // Compares addresses, so GetBetterItem has to return a reference to one of its own arguments.
  const EquipData& other = &better == &a ? b : a;
  // The weaker item's level counts for less as the grade gap grows. Grades 4 and 2 give a divisor
  // of 8, so a grade 2 item at level 20, below the maximum, adds int(1.6) + 20 / 8 = 3 levels.
  // With equal grades the divisor is 1 and its whole level is added.
  const int divisor = std::max(1, (better.Grade() - other.Grade()) * kDivisorPerGradeGap);
  const int gain =
      int(float(other.Grade()) * kLevelsPerGrade) + other.Level / divisor + (other.Level == itemMaxLevel ? 1 : 0);
  return std::min(better.Level + std::max(gain, 1), itemMaxLevel);
}

float UIEquipCooker::GetCookTime(const EquipData& a, const EquipData& b) {
  const int grade = EquipData::GetBetterItem(a, b).Grade();
  // Grade 1 reads the first entry; a grade outside the range also gets that one, 10 minutes, and
  // never indexes past the array.
  return kCookMinutes[grade >= 1 && grade <= EquipData::kMaxGrade ? grade - 1 : 0];
}

}  // namespace skarn
