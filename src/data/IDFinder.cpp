/*
 * Turns the current stage number into the ids of its content. The stage gives a theme and a
 * region, which are added to the base of a kind. Maps and bosses get one computed id, while
 * wrecks, bollards, props and troops are found by scanning GameData's registered templates for a
 * range of ids. The stage is read afresh on each call, so nothing here needs refreshing when it
 * changes.
 */
#include "data/IDFinder.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/UserProperty.h"

namespace skarn {
namespace {

constexpr int kStagesOfATheme = 200, kStagesOfAPeriod = 10;
constexpr int kThemeSpan = 1000, kRegionSpan = 100;
constexpr int kField = 100, kEnterCity = 200, kCity = 300, kLeaveCity = 400;

int Stage() { return int(UserProperty::CurrentStage.Value()); }

// Troops and props are shared by a family of themes, under the id of its first.
int getReprecentThemeID() {
  const int theme = IDFinder::ThemeID();
  // Theme 0 belongs to the tenth block of stages, so it has to join 9000 before the comparisons
  // below would put it under 1000.
  if (theme == 0 || theme >= 9000) return 9000;
  return theme >= 7000 ? 7000 : theme >= 4000 ? 4000 : 1000;
}

bool isSpaceTheme() { return getReprecentThemeID() == 4000; }
// Region 100 gives 0, Field, and 400 gives 3, LeaveCity, so this depends on the order of eMapType.
eMapType getMapTypeByRegionID(int region) { return eMapType(region / kRegionSpan - 1); }

template <class T>
std::vector<int> findIDs(const OrderedMap<int, T>& idContainer, int first, int span) {
  std::vector<int> ids;
  for (const auto& [id, value] : idContainer) {
    // The end is exclusive: 2101100 with a span of 100 takes 2101100 to 2101199.
    if (id >= first && id < first + span) ids.push_back(id);
  }
  return ids;
}

}  // namespace

int IDFinder::ThemeID() { return ((Stage() - 1) / kStagesOfATheme + 1) % 10 * kThemeSpan; }

int IDFinder::RegionID() {
  const int position = (Stage() - 1) % kStagesOfAPeriod + 1;
  // Stage 11 leads out of the period before it; stage 1 has none before it and falls through to
  // field.
  if (position == 1 && Stage() > kStagesOfAPeriod) return kLeaveCity;
  return position <= 3 ? kField : position <= 5 ? kEnterCity : kCity;
}

int IDFinder::BossUniqueID() {
  const eStageType type = UserProperty::CurStageType();
  return type == eStageType::MainBossStage ? 1 : type == eStageType::SubBossStage ? 2 : 0;
}

int IDFinder::FindCurrentStageMapID() {
  return (UserProperty::IsBossStage() ? kBossMapBase : kMapBase) + ThemeID() + RegionID() + 1;
}

int IDFinder::FindCurrentStageBossID(std::int64_t curStage) {
  // At stage 1900 ThemeID is 0, which would give 4100302; with 9000 the id is 4109302.
  const int theme = curStage == 1900 ? 9000 : ThemeID();  // the last theme has no sub-boss of its own
  return kBossBase + theme + RegionID() + BossUniqueID();
}

std::vector<int> IDFinder::FindCurrentStageWreckIDs() {
  return findIDs(GameData::Instance().WreckDic, kWreckBase + ThemeID() + RegionID(), kRegionSpan);
}

std::vector<int> IDFinder::FindCurrentStageBollardIDs() {
  return findIDs(GameData::Instance().BollardDic, kBollardBase + ThemeID() + RegionID(), kRegionSpan);
}

std::vector<int> IDFinder::FindCurrentStageProbIDs() {
  const auto& props = GameData::Instance().ProbDic;
  const int family = kProbBase + getReprecentThemeID();
  // Props whose region part is 0 are listed in whatever region the stage is, followed by those of
  // the region itself.
  std::vector<int> ids = findIDs(props, family, kRegionSpan);
  for (const int id : findIDs(props, family + RegionID(), kRegionSpan)) ids.push_back(id);
  return ids;
}

std::vector<int> IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole targetRole) {
  const auto& troops = GameData::Instance().TroopDBDic;
  const auto isHere = [here = getMapTypeByRegionID(RegionID())](eMapType covered) {
    return covered == eMapType::AnyWhere || covered == here;
  };
  // The range spans the whole theme, because a troop's regions come from CoverageRegion and not
  // from its id.
  std::vector<int> ids = findIDs(troops, kTroopBase + getReprecentThemeID(), kThemeSpan);
  std::erase_if(ids, [&](int id) {
    const TroopDB& troop = troops[id];
    return !troop.IsSameRole(targetRole) ||
           std::none_of(troop.CoverageRegion.begin(), troop.CoverageRegion.end(), isHere);
  });
  return ids;
}

std::vector<int> IDFinder::FindRockTypeWreckIDs() {
  if (isSpaceTheme()) return {};
  const int wrecks = kWreckBase + ThemeID(), bollards = kBollardBase + ThemeID();
  return {wrecks + kField + 1, bollards + kField + 1, bollards + kField + 2, bollards + kEnterCity + 1,
          bollards + kEnterCity + 2};
}

bool IDFinder::IsMechaKaijuID(int nBeastID) { return nBeastID == 1000350 || nBeastID == 1000351; }

}  // namespace skarn
