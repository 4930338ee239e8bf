/*
 * Zooms the battle view between a recorded base size and a fixed amount above it, and fits the
 * base size to very tall screens. The zoom takes the size and height it finds at `Initialize` as
 * its base, so the fitting has to come before that.
 */
#include "battle/camera/BattleCameraZoomInOut.h"

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BattleCameraZoomInOut);
REGISTER_COMPONENT(BattleCameraSizeInitializer);

namespace {
constexpr float zoomSpeed = 2.5f;  // of the half height, a game second
constexpr float kZoomOutBy = 3.5f;
constexpr float kUsualScreenRatio = 9.0f / 16;
}  // namespace

void BattleCameraZoomInOut::Initialize() {
  cameraScript = &Owner().Require<Camera>();
  originCamSize = cameraScript->HalfHeight;
  limitZoomOutCamSize = originCamSize + kZoomOutBy;
  originPosY = Owner().Position().y;
  zoomState = eZoomState::ZoomIn;
}

void BattleCameraZoomInOut::ListenToBehaviorState(const ScorePeriod& request) {
  // Relies on the enum's order: the states before `ToZoom_Move` are camera moves, so a new move
  // state must be added ahead of it.
  if (request.State < eBehaviorState::ToZoom_Move) return;
  const eZoomState wanted = request.State == eBehaviorState::ToZoom_Move ? eZoomState::ZoomIn : eZoomState::ZoomOut;
  // Attacks repeat the same request, and a zoom already under way must not be restarted by it.
  if (wanted == zoomState) return;
  zoomState = wanted;
  StopAllRoutines();
  StartRoutine(zoom());
}

void BattleCameraZoomInOut::ListenToStageChangeEvent() {
  StopAllRoutines();
  cameraScript->HalfHeight = originCamSize;
  const Vec3 position = Owner().Position();
  // Size and height go back together, since restoring one alone would shift the bottom edge.
  Owner().SetPosition({position.x, originPosY, position.z});
  zoomState = eZoomState::ZoomIn;
}

Routine BattleCameraZoomInOut::zoom() {
  const bool widens = zoomState == eZoomState::ZoomOut;
  while (widens ? cameraScript->HalfHeight < limitZoomOutCamSize : cameraScript->HalfHeight > originCamSize) {
    const float step = Time::Delta() * (widens ? zoomSpeed : -zoomSpeed);
    cameraScript->HalfHeight += step;
    // Raising the camera by as much as the half height grows keeps the bottom edge still. Widening
    // by 3.5 at 2.5 a second takes about 1.4 seconds.
    Owner().Translate({0, step, 0});
    co_await NextFrame();
  }
}

void BattleCameraSizeInitializer::Initialize() {
  if (PhoneInfo::ScreenType() != eScreenType::Wide18_9) return;
  // A screen ratio of 0.5 gives a factor of 0.5625 / 0.5 = 1.125. The taller view would reach
  // below the lobby's top, so the battle space is then laid out again.
  Owner().Require<Camera>().HalfHeight *= kUsualScreenRatio / PhoneInfo::ScreenRatio();
  GameHost::GameScreen().InitializeBattleSpace();
}

}  // namespace skarn
