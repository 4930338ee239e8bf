/*
 * Queues sound requests and hands them to a fixed pool of sources. Play only records a request;
 * ProcessPlayRequests later finds a source for it through findSource. A source without a clip
 * counts as free, so Free is what returns one to the pool, whether its sound ended, was stopped or
 * gave way to another.
 */
#include "app/sound/EffectPlayer.h"

#include <algorithm>

#include "app/pools/GameObjectCreator.h"
#include "app/resources/Assets.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"

namespace skarn {

namespace {

constexpr float kVolumePerStep = 0.1f;

// Gives "click" for "ui/click". Without a slash, rfind returns npos, which wraps to 0 when 1 is
// added, so the whole path is the name.
std::string_view NameOf(SoundClip clip) { return std::string_view(clip.Path()).substr(clip.Path().rfind('/') + 1); }

}  // namespace

void EffectPlayer::ProcessingSfxInfo::Free() {
  LinkedAudioSource->Stop();
  LinkedAudioSource->Clip = {};
  Priority = eSFX_Priority::Low;
  ElapsedTime = 0;
}

void EffectPlayer::Attach(Node& host) {
  for (int i = 0; i < s_maxAudioSourceCount; ++i) {
    auto& source = SceneObjectExtensions::CreateSimple<SoundSource>(&host);
    source.Volume = Volumn();
    fxInfoArray.push_back({&source});
  }
}

eSFX_Priority EffectPlayer::PriorityBySfxType(eSFXType type) {
  if (type == eSFXType::Battle) return eSFX_Priority::Low;
  return type == eSFXType::UI ? eSFX_Priority::High : eSFX_Priority::Normal;
}

Action EffectPlayer::Play(eSFXType type, std::string_view clipPath, float delay, bool loop) {
  return Play(PriorityBySfxType(type), clipPath, delay, loop);
}

Action EffectPlayer::Play(eSFXType type, SoundClip clip, float delay, bool loop) {
  return Play(PriorityBySfxType(type), clip, delay, loop);
}

Action EffectPlayer::Play(eSFX_Priority priority, std::string_view name, float delay, bool loop) {
  return Play(priority, Assets::GetSFX(name), delay, loop);
}

Action EffectPlayer::Play(eSFX_Priority priority, SoundClip clip, float delay, bool loop) {
  if (!clip) return {};
  if (AllowSFX()) requestQueue.push_back({clip, priority, loop, delay});
  // The action goes by file name, so it stops each source holding a clip of that name, including
  // those started by other calls. It keeps a pointer to this player, which must outlive it.
  return [this, clip] { Stop(NameOf(clip)); };
}

void EffectPlayer::Stop(std::string_view clipName) {
  for (ProcessingSfxInfo& info : fxInfoArray) {
    if (NameOf(info.LinkedAudioSource->Clip) == clipName) info.Free();
  }
}

bool EffectPlayer::AllowSFX() const { return !Mute && UserProperty::SFX > 0; }

float EffectPlayer::Volumn() const { return static_cast<float>(UserProperty::SFX) * kVolumePerStep; }

// Only the sources change here; AllowSFX and Volumn go on reading the option from UserProperty.
void EffectPlayer::SetVolumn(int step) {
  for (ProcessingSfxInfo& info : fxInfoArray)
    info.LinkedAudioSource->Volume = static_cast<float>(step) * kVolumePerStep;
}

void EffectPlayer::UpdatePlayingSoundState() {
  for (ProcessingSfxInfo& info : fxInfoArray) {
    if (info.LinkedAudioSource->IsPlaying()) {
      // The time counts real seconds and serves findSource in choosing which sound gives way.
      info.ElapsedTime += Time::RealDelta();
    } else {
      info.Free();
    }
  }
}

EffectPlayer::ProcessingSfxInfo* EffectPlayer::findSource(eSFX_Priority priority) {
  ProcessingSfxInfo* weakest = nullptr;
  for (ProcessingSfxInfo& info : fxInfoArray) {
    if (!info.LinkedAudioSource->Clip) return &info;
    // Among Low at 2 seconds, Low at 5 and High at 9, the Low sound at 5 seconds is chosen.
    if (!weakest || info.Priority < weakest->Priority ||
        (info.Priority == weakest->Priority && info.ElapsedTime > weakest->ElapsedTime)) {
      weakest = &info;
    }
  }
  // An equal priority is enough to take over: with every source at Normal, a Normal request gets
  // one and a Low request gets none.
  return weakest && weakest->Priority <= priority ? weakest : nullptr;
}

void EffectPlayer::ProcessPlayRequests() {
  std::vector<SoundClip> started;
  for (const RequestedSfxInfo& request : requestQueue) {
    // Only clips that got a source are in the list, so a request turned down for its low priority
    // does not block a higher one for the same clip.
    if (std::ranges::count(started, request.Clip) > 0) continue;
    ProcessingSfxInfo* info = findSource(request.Priority);
    if (!info) continue;
    info->Free();
    info->Priority = request.Priority;
    SoundSource& source = *info->LinkedAudioSource;
    source.Clip = request.Clip;
    source.Loop = request.Loop;
    source.PlayDelayed(std::max(request.Delay, 0.0f));
    started.push_back(request.Clip);
  }
  // Requests that found no source are dropped too, so no sound starts frames late.
  requestQueue.clear();
}

}  // namespace skarn
