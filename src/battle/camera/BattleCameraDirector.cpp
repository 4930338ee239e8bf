/*
 * Moves the battle camera sideways in answer to scored requests. Listening only picks the target,
 * score and hold time, while one routine does the moving and reads the target afresh every frame,
 * so a new request can redirect it without a restart. A stage change stops that routine and puts
 * the camera back at 0.
 */
#include "battle/camera/BattleCameraDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BattleCameraDirector);

namespace {

using enum eBehaviorState;

constexpr float kTopSpeed = 2.5f;  // times the game speed
constexpr float kAccelGrowth = 0.15f;

// The two skill zoom-outs also move the camera.
bool IsOnlyZoom(eBehaviorState state) {
  return state == ToZoom_Move || state == ToZoom_Attack || state == ToZoomOut_Boss;
}

// Following a walking beast keeps the camera's speed, so that it glides on.
bool IsFollow(eBehaviorState state) {
  return state == ToMove_CloseMove || state == ToMove_LongMove || state == ToMove_Skill_Rush_Doing;
}

}  // namespace

void BattleCameraDirector::ListenToBehaviorState(const ScorePeriod& request) {
  if (IsOnlyZoom(request.State)) return;
  // A lesser request is dropped only while the camera is both moving and held. An equal score
  // passes.
  if (request.Score < curBehaviorScore && IsMoving() && Time::Now() < holdUntil) return;

  if (!IsFollow(request.State)) {
    moveSpeed = accel = 0;
  } else if (request.Score == curBehaviorScore) {
    const bool leadsOn = currentVector > 0 && request.Position.x > Owner().Position().x;
    // A follow request of the same score that does not lead further right leaves the target, score
    // and hold time as they were.
    if (!leadsOn) return startMoving();
  }
  targetPosition = request.Position;
  curBehaviorScore = request.Score;
  holdUntil = Time::Now() + request.Period;
  startMoving();
}

void BattleCameraDirector::ListenToStageChangeEvent() {
  moving.Stop();
  moveSpeed = 0;
  targetPosition = {0, 0, Owner().Position().z};
  // Lies below every score in the move table, so the first request of the new stage replaces the
  // target.
  curBehaviorScore = -1;
  setPositionAtStageStart();
}

void BattleCameraDirector::setPositionAtStageStart() { setX(0); }

void BattleCameraDirector::setX(float x) {
  const Vec3 position = Owner().Position();
  Owner().SetPosition({x, position.y, position.z});
}

void BattleCameraDirector::startMoving() {
  if (!IsMoving()) moving = StartRoutine(moveCam());
}

Routine BattleCameraDirector::moveCam() {
  float dist = std::abs(targetPosition.x - Owner().Position().x);
  currentVector = dist > 0 ? 1 : -1;
  const float cap = kTopSpeed * Time::Scale();
  while (dist > Time::Delta() * Time::Scale()) {
    // The gain itself grows, so the start is soft. From rest, with a `Delta` of 1/60 and a `Scale`
    // of 1, the speed reaches its cap of 2.5 in the 45th frame.
    accel += Time::Delta() * kAccelGrowth;
    moveSpeed = std::min(cap, moveSpeed + accel);
    const float x = Lerp(Owner().Position().x, targetPosition.x, Time::Delta() * moveSpeed);
    if (x < 0) co_return;
    setX(x);
    dist = std::abs(targetPosition.x - x);
    co_await NextFrame();
  }
  moveSpeed = accel = 0;
}

}  // namespace skarn
