#pragma once

#include <array>

#include "app/Prelude.h"
#include "engine/core/Math.h"

namespace skarn {

struct LaneInfo {
  int LaneNumber = 0;
  Vec3 LanePos{};  // where a beast starts, left of the view
};

// The five depth rows of the street; lane 0 is the lowest and nearest.
class BattleLaneHandler {
 public:
  static constexpr int TOTAL_LANE_NUM = 5;
  static constexpr int kReferenceLane = 3;  // beasts are made on it, and ground hits land at its height

  void Initialize();

  Vec3 operator[](int laneNum) const;  // zero until the lanes are made
  const LaneInfo& RequestEmptyLane() const;
  void UpdateUsedLaneInfo(int laneNumber, bool isUsed);
  void ListenToStageChangeEvent();

 private:
  struct Lane {
    LaneInfo Info;
    bool IsUsed = false;
  };

  std::array<Lane, TOTAL_LANE_NUM> activeLaneInfos;
};

}  // namespace skarn
