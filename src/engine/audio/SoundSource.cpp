/*
 * Finds sounds in a text index and plays one at a time for a source. The source counts its own
 * position in OnLateFrame instead of asking the voice, so it starts, loops and ends alike when
 * there is no voice. PlayDelayed sets the position, Begin makes the voice once the delay is over,
 * and Stop drops it.
 */
#include "engine/audio/SoundSource.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Fields.h"

namespace engine {

struct SoundClipInfo {
  std::string Path;
  float Length = 0;
};

namespace {

constexpr float kLongestUnstreamed = 8;  // seconds; decoded sound takes 10 MiB a minute

using ClipIndex = std::map<std::string, SoundClipInfo, std::less<>>;

// Kept for good, which is what makes handles safe to hold anywhere.
const ClipIndex& Clips() {
  // One index for each path. A map does not move its entries, so pointers to them hold as others
  // are added.
  static std::map<std::string, ClipIndex> byFile;
  const std::string file = Resources::PathOf("Sounds/index.txt");
  ClipIndex& clips = byFile[file];
  if (clips.empty()) {
    std::istringstream lines(ReadFile(file).value_or(""));
    // Reading ends at the first entry that is not a word and a number; a path listed twice keeps
    // the later length.
    for (SoundClipInfo clip; lines >> clip.Path >> clip.Length;) clips[clip.Path] = clip;
  }
  return clips;
}

}  // namespace

SoundClip SoundClip::Find(std::string_view path) {
  const ClipIndex& clips = Clips();
  SoundClip clip;
  if (const auto found = clips.find(path); found != clips.end()) clip.info = &found->second;
  return clip;
}

const std::string& SoundClip::Path() const {
  static const std::string kNone;
  return info ? info->Path : kNone;
}

float SoundClip::Length() const { return info ? info->Length : 0; }

void SoundClip::Load(const Value& value) {
  *this = value.IsNull() ? SoundClip() : Find(value.AsText());
  if (!value.IsNull() && !info) value.Fail("no sound '" + value.text + "'");
}

REGISTER_COMPONENT(SoundSource);

void SoundSource::Play() { PlayDelayed(0); }

void SoundSource::PlayDelayed(float seconds) {
  Stop();
  if (!Clip || !IsActiveAndEnabled()) return;
  playing = Clip;
  state = State::Waiting;
  // A delay of 0.5 starts at -0.5, and the sound begins when the position reaches 0.
  position = -seconds;
  startFrame = Time::Frame();
  if (position >= 0) Begin();
}

void SoundSource::Stop() {
  state = State::Stopped;
  isPaused = false;
  voice.reset();
}

void SoundSource::Pause() {
  isPaused = true;
  if (voice) voice->SetPaused(true);
}

void SoundSource::Resume() {
  isPaused = false;
  if (voice) voice->SetPaused(false);
}

// A changed Clip counts as not playing at once, before OnLateFrame drops the voice.
bool SoundSource::IsPlaying() const { return state != State::Stopped && !isPaused && Clip == playing; }

float SoundSource::PlayTime() const {
  return state == State::Playing ? static_cast<float>(std::fmod(position, playing.Length())) : 0;
}

void SoundSource::Declare(Fields& fields) { FIELDS(Clip, Volume, Loop, Mute, PlayOnEnable); }

void SoundSource::OnEnable() {
  if (PlayOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::OnLateFrame() {
  if (state == State::Stopped) return;
  if (Clip != playing) return Stop();
  if (voice) voice->SetVolume(HeardVolume());
  // The time of the frame that called for the sound had passed before it started.
  if (isPaused || Time::Frame() == startFrame) return;
  position += Time::RealDelta();
  if (state == State::Waiting && position >= 0) Begin();
  if (!Loop && position >= playing.Length()) Stop();
}

void SoundSource::Begin() {
  state = State::Playing;
  // The delay may be overshot by part of a frame; the voice starts at its beginning, so the
  // position does too.
  position = 0;
  voice = SoundOutput::Play(Resources::PathOf(playing.Path() + ".ogg"), playing.Length() > kLongestUnstreamed, Loop,
                            HeardVolume());
}

float SoundSource::HeardVolume() const { return Mute ? 0 : Volume; }

}  // namespace engine
