/*
 * Crossfades music by swapping two sources, so that main carries the current tune and sub the one
 * fading out. Each fade is a routine that adjusts volumes once a frame, and the status decides
 * which requests are taken up.
 */
#include "app/sound/BgmSystem.h"

#include "app/pools/GameObjectCreator.h"
#include "engine/core/Time.h"

namespace skarn {

namespace {

constexpr float kShortestFadeOut = 0.01f;

// Moves a fade's fraction on by one frame, to at most 1.
float Advance(float fraction, float duration) {
  // In a fade of 0.5 seconds, a frame of 0.1 adds 0.2; a duration of 0 finishes in one step.
  return duration > 0 ? std::min(1.0f, fraction + Time::RealDelta() / duration) : 1;
}

SoundSource& MakeSource(const char* name, Node& host, float volume) {
  auto& source = SceneObjectExtensions::CreateSimple<SoundSource>(name, &host);
  source.Loop = true;
  source.Volume = volume;
  return source;
}

}  // namespace

BgmSystem& BgmSystem::Attach(Node& host) {
  auto& system = host.Add<BgmSystem>();
  system.main = &MakeSource("one", host, system.volumn);
  system.sub = &MakeSource("two", host, 0);
  return system;
}

void BgmSystem::swap() {
  // The status stays Pausing after a fade out has ended, so main may be paused here; resuming it
  // lets the old tune fade out under the new one.
  if (currentStatus == status::Pausing) main->Resume();
  std::swap(main, sub);
}

void BgmSystem::startFade(Routine routine) {
  // The old routine has to stop first, or two fades would write the same volumes.
  fade.Stop();
  fade = StartRoutine(std::move(routine));
}

void BgmSystem::Crossfading(SoundClip clip, float duration, bool ignoreEqualBgm) {
  // Only main's clip is compared, not the status, so asking for a paused tune again leaves it
  // paused.
  if (ignoreEqualBgm && clip && main->Clip == clip) return;
  swap();
  currentStatus = status::Crossfading;
  main->Volume = 0;
  main->Clip = clip;
  main->Play();
  startFade(crossfade(duration));
}

Routine BgmSystem::crossfade(float duration) {
  // An interrupted fade may have left this source at 0.4, say; it then sinks from there without a
  // jump.
  const float startVolume = sub->Volume;
  for (float fraction = 0; sub->Volume > 0;) {
    fraction = Advance(fraction, duration);
    main->Volume = volumn * fraction;
    sub->Volume = startVolume * (1 - fraction);
    co_await NextFrame();
  }
  currentStatus = status::Playing;
  main->Volume = volumn;
}

void BgmSystem::Pause(float duration) {
  // A crossfade under way does not count as playing, so a pause asked for during it is dropped.
  if (currentStatus != status::Playing) return;
  currentStatus = status::Pausing;
  startFade(fadeOut(duration));
}

Routine BgmSystem::fadeOut(float duration) {
  const float startVolume = main->Volume;
  for (float fraction = 0; duration > kShortestFadeOut && main->Volume > 0;) {
    fraction = Advance(fraction, duration);
    main->Volume = startVolume * (1 - fraction);
    co_await NextFrame();
  }
  main->Pause();
  // Silent once paused, the source takes back its stored volume, which swap() relies on if the
  // next request is a crossfade.
  main->Volume = volumn;
}

void BgmSystem::Resume(float duration) {
  if (currentStatus == status::Pausing) startFade(fadeIn(duration));
}

Routine BgmSystem::fadeIn(float duration) {
  main->Volume = 0;
  main->Resume();
  for (float fraction = 0; main->Volume < volumn;) {
    fraction = Advance(fraction, duration);
    main->Volume = volumn * fraction;
    co_await NextFrame();
  }
  currentStatus = status::Playing;
  main->Volume = volumn;
}

// Every fade ends on the stored volume.
void BgmSystem::RequestChangeOptionVolumn(float value) {
  volumn = Clamp01(value);
  // A running fade is left to set the volume itself.
  if (!fade.IsRunning()) main->Volume = volumn;
}

}  // namespace skarn
