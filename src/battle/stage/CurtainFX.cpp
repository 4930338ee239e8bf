/*
 * Fades a sprite over the battle and away again, one blend step a frame. Closing leaves the owner
 * active and fully covered, which StageOpening counts on, as it does not activate the owner
 * itself.
 */
#include "battle/stage/CurtainFX.h"

#include "app/App.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(CurtainFX);

namespace {
constexpr Rgba oriColor = Rgba::Clear();
constexpr float speed = 5;  // of the blend, a real second
constexpr float kOpaqueEnough = 0.99f, kClearEnough = 0.005f, kClearEnoughForBoss = 0.01f;
}  // namespace

void CurtainFX::OnCreate() { curtain = &Owner().Require<SpriteView>(); }

// The step is a share of the gap that is left, a tenth of it in a 0.02 s frame, so the target is
// neared but not met; hence the thresholds and the plain assignment after each loop.
void CurtainFX::blendToward(Rgba color) {
  if (!App::Instance().IsPaused()) curtain->Color = Lerp(curtain->Color, color, speed * Time::RealDelta());
}

Routine CurtainFX::StageClosing() {
  Owner().SetActive(true);
  // TargetColor needs an alpha above 0.99, or this loop does not end.
  while (curtain->Color.a < kOpaqueEnough) {
    blendToward(TargetColor);
    co_await NextFrame();
  }
  curtain->Color = TargetColor;
}

Routine CurtainFX::StageOpening() {
  co_await NextFrame();
  co_await openUntil(kClearEnough);
}

Routine CurtainFX::BossStageOpening() {
  Owner().SetActive(true);
  co_await openUntil(kClearEnoughForBoss);
}

Routine CurtainFX::openUntil(float alpha) {
  while (curtain->Color.a > alpha) {
    blendToward(oriColor);
    co_await NextFrame();
  }
  curtain->Color = oriColor;
  Owner().SetActive(false);
}

void CurtainFX::ForceClosing() {
  Owner().SetActive(true);
  curtain->Color = TargetColor;
}

}  // namespace skarn
