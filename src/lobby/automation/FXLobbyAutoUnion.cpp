/*
 * Plays the effect of an automatic union from a pool. The pool's PopObj takes an effect, tells it
 * how to return and calls Play, which places the sparks and starts the routine that moves them;
 * when the last burst has died away, OnComplete hands the effect back.
 */
#include "lobby/automation/FXLobbyAutoUnion.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(FXLobbyAutoUnion);

namespace {
constexpr float kGlideRate = 10;        // a real second
constexpr float kArrivedWithin = 0.5f;  // both sparks' distances together
}  // namespace

void FXLobbyAutoUnion::Declare(Fields& fields) { FIELDS(Burst_FX_A, Burst_FX_B, FX_A, FX_B, FX_Final); }

void FXLobbyAutoUnion::Play(Vec2 pointA, Vec2 pointB, Vec2 finalPoint) {
  // The sparks are hidden while they are moved, and launch shows them a frame later at their new
  // starting points.
  FX_A->Owner().SetActive(false);
  FX_B->Owner().SetActive(false);
  for (ParticleEffect* effect : {FX_A, Burst_FX_A}) effect->Owner().SetPosition(Vec3(pointA, 0));
  for (ParticleEffect* effect : {FX_B, Burst_FX_B}) effect->Owner().SetPosition(Vec3(pointB, 0));
  StartRoutine(launch(Vec3(finalPoint, 0)));
}

Routine FXLobbyAutoUnion::launch(Vec3 finalPoint) {
  co_await NextFrame();
  FX_A->Owner().SetActive(true);
  FX_B->Owner().SetActive(true);
  for (ParticleEffect* effect : {Burst_FX_A, Burst_FX_B, FX_A, FX_B}) effect->Play();

  const auto glide = [finalPoint](Node& spark) {
    // Each frame covers a share of what is left, so a spark slows as it nears. At 60 frames a
    // second the share is 1/6, and two sparks 6 units away need 18 frames to bring their sum under
    // 0.5.
    spark.SetPosition(Lerp(spark.Position(), finalPoint, kGlideRate * Time::RealDelta()));
    return Distance(spark.Position(), finalPoint);
  };
  float remaining = 0;
  do {
    remaining = glide(FX_A->Owner()) + glide(FX_B->Owner());
    co_await NextFrame();
  } while (remaining > kArrivedWithin);

  FX_A->Stop();
  FX_B->Stop();
  FX_Final->Play();
  // A particle born at the very end of the burst still lives its full time, so both spans are
  // added before the effect is returned.
  CallLater(FX_Final->Duration + FX_Final->MaxLifetime(), [this] { DeactiveSelf(); });
}

FXLobbyAutoUnion& DeactiveFXPool_AutoUnion::PopObj(Vec2 pointA, Vec2 pointB, Vec2 finalPoint) {
  FXLobbyAutoUnion& effect = PopObj(finalPoint);
  effect.Owner().SetLocalScale(1);
  // Set before Play, so that the effect already knows its way back when it ends.
  effect.OnComplete = [this, &effect] { PushObj(effect); };
  effect.Play(pointA, pointB, finalPoint);
  return effect;
}

}  // namespace skarn
