#pragma once

#include <cstdint>
#include <vector>

#include "data/Kinds.h"

namespace skarn {

// Derives the ids of what the current stage shows. An id is the base of its kind + theme + region + a free number.
// Lists keep the order in which the templates were registered.
class IDFinder {
 public:
  static constexpr int kWreckBase = 2100000, kBollardBase = 2200000, kTroopBase = 2300000, kProbBase = 2400000;
  static constexpr int kMapBase = 3000000, kBossMapBase = 3100000, kBossBase = 4100000;

  // 1000 for stages 1-200, 2000 for 201-400 and so on, but 0 for 1801-2000.
  static int ThemeID();
  // By the place in the period of ten stages: 100 field, 200 outskirts, 300 city, 400 the way out.
  static int RegionID();
  static int BossUniqueID();  // 1 on a boss stage, 2 on a sub-boss stage, else 0

  static int FindCurrentStageMapID();
  static int FindCurrentStageBossID(std::int64_t curStage);
  static std::vector<int> FindCurrentStageWreckIDs();
  static std::vector<int> FindCurrentStageBollardIDs();
  static std::vector<int> FindCurrentStageProbIDs();
  static std::vector<int> FindCurrentStageTroopIDsByRole(eTroopRole targetRole);
  static std::vector<int> FindRockTypeWreckIDs();
  static bool IsMechaKaijuID(int nBeastID);
};

}  // namespace skarn
