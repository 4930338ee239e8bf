/*
 * Takes a reusable effect through a cycle: the node wakes, the particles start, and a delayed call
 * puts the node to sleep and reports the finish. Play and Emit cancel pending calls first, so an
 * earlier end can't cut the new showing short.
 */
#include "app/effects/FXDeactiveSelf.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

constexpr float kLinger = 0.5f;

}  // namespace

REGISTER_COMPONENT(FXDeactiveSelf);

void FXDeactiveSelf::OnCreate() {
  if (!std::exchange(isInitialized, true)) Owner().SetActive(false);
}

void FXDeactiveSelf::wake() {
  // Set before the activation, because an OnCreate that runs after this must not switch the node
  // off again.
  isInitialized = true;
  Owner().SetActive(true);
}

void FXDeactiveSelf::scheduleEnd() {
  CallLater(lifeTime() + kLinger, [this] { DeactiveSelf(); });
}

float FXDeactiveSelf::Play() {
  wake();
  CancelCalls();
  FX().Play();
  if (!FX().Loop) scheduleEnd();
  for (const Action& onPlay : std::exchange(OnPlay, {})) onPlay();
  return lifeTime();
}

void FXDeactiveSelf::PlayRandomDelay(float minDelay, float maxDelay, Action onPlay) {
  wake();
  FX().Stop();  // becoming active may have started it
  FX().Clear();
  if (onPlay) OnPlay.push_back(std::move(onPlay));
  CallLater(Random::Range(minDelay, maxDelay), [this] { Play(); });
}

float FXDeactiveSelf::Emit(int count) {
  wake();
  CancelCalls();
  FX().Emit(count);
  if (!FX().Loop) scheduleEnd();
  return lifeTime();
}

void FXDeactiveSelf::Stop() {
  CancelCalls();
  FX().Stop();
  // This also ends a looping effect, for which Play scheduled no end.
  scheduleEnd();
}

void FXDeactiveSelf::StopImmediatley() {
  CancelCalls();
  FX().Stop();
  FX().Clear();
  DeactiveSelf();
}

// Inactive first: a listener may play it again at once.
void FXDeactiveSelf::DeactiveSelf() {
  // A delayed start that was cancelled leaves its actions here, and they must not run at the next
  // play.
  OnPlay.clear();
  Owner().SetActive(false);
  onFinishFXMIC.Say();
}

}  // namespace skarn
