/*
 * Shows an effect once: when its life time is over or it is stopped, the node is destroyed and the
 * finish reported, with a flag that lets only the first report out.
 */
#include "app/effects/FXDestroySelf.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

constexpr float kDestroyDelay = 0.1f;

}  // namespace

REGISTER_COMPONENT(FXDestroySelf);

float FXDestroySelf::Play() {
  Owner().SetActive(true);
  isPlaying = true;
  FX().Play();
  if (!FX().Loop) CallLater(lifeTime(), [this] { DestroySelf(); });
  return lifeTime();
}

void FXDestroySelf::Stop() {
  FX().Stop();
  CallLater(lifeTime(), [this] { DestroySelf(); });
}

void FXDestroySelf::StopImmediatley() {
  // Does nothing before Play or once the end has begun.
  if (!isPlaying) return;
  CancelCalls();
  FX().Stop();
  FX().Clear();
  DestroySelf();
}

void FXDestroySelf::DestroySelf() {
  isPlaying = false;
  // The destruction is delayed but the finish is said now, so OnDestroy finds the flag already
  // set.
  Owner().Destroy(kDestroyDelay);
  sayFinish();
}

void FXDestroySelf::sayFinish() {
  if (!std::exchange(isCallSay, true)) onFinishFXMIC.Say();
}

}  // namespace skarn
