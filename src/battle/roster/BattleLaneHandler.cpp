/*
 * Lays out the lanes and picks a random free one; the caller must then mark it as used, and a
 * stage change frees them all.
 */
#include "battle/roster/BattleLaneHandler.h"

#include <vector>

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"

namespace skarn {

namespace {
constexpr float kStartLeftOfView = 7.3f;
constexpr float kLowestAboveBottom = 1.2f, kStreetDepth = 2.34f;
constexpr int kFirstSoloLane = 2, kLastSoloLane = 3;
}  // namespace

void BattleLaneHandler::Initialize() {
  const Vec2 corner = GameHost::GameScreen().BattleOffsetLeftBottom();
  for (int n = 0; n < TOTAL_LANE_NUM; ++n) {
    // Lanes lie 2.34 / 5 = 0.468 apart, so lane 0 is 1.2 above the view's bottom and lane 4 is
    // 3.072 above it.
    const float y = corner.y + kLowestAboveBottom + static_cast<float>(n) * kStreetDepth / TOTAL_LANE_NUM;
    activeLaneInfos[n] = {{n, {corner.x - kStartLeftOfView, y, 0}}};
  }
}

Vec3 BattleLaneHandler::operator[](int laneNum) const { return activeLaneInfos.at(laneNum).Info.LanePos; }

const LaneInfo& BattleLaneHandler::RequestEmptyLane() const {
  if (UserProperty::BeastSlots.Count() == 1) {
    // A lone beast gets lane 2 or 3, whatever their used marks say. The upper bound is exclusive,
    // hence the + 1.
    return activeLaneInfos[Random::Range(kFirstSoloLane, kLastSoloLane + 1)].Info;
  }
  std::vector<const LaneInfo*> empty;
  for (const Lane& lane : activeLaneInfos) {
    if (!lane.IsUsed) empty.push_back(&lane.Info);
  }
  if (empty.empty()) Fail("every lane is taken");
  return *empty[Random::Range(0, static_cast<int>(empty.size()))];
}

void BattleLaneHandler::UpdateUsedLaneInfo(int laneNumber, bool isUsed) {
  // A number outside the lanes is ignored, so a caller may pass one without harm to the array.
  if (laneNumber >= 0 && laneNumber < TOTAL_LANE_NUM) activeLaneInfos[laneNumber].IsUsed = isUsed;
}

void BattleLaneHandler::ListenToStageChangeEvent() {
  for (Lane& lane : activeLaneInfos) lane.IsUsed = false;
}

}  // namespace skarn
