/*
 * Stands between callers and the BgmSystem that Attach creates, which must therefore come first.
 * Requests pass on only while the music option is above 0, but the wanted clip is remembered
 * either way, and SetVolumn uses it to catch up.
 */
#include "app/sound/MusicPlayer.h"

#include "app/resources/Assets.h"
#include "app/sound/BgmSystem.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {

constexpr float kVolumePerStep = 0.1f;

}  // namespace

void MusicPlayer::Attach(Node& host) { system = &BgmSystem::Attach(Node::Create("Bgm", &host)); }

void MusicPlayer::Change(std::string_view bgmFileName, float duration) {
  Change(Assets::GetMusic(bgmFileName), duration);
}

void MusicPlayer::Change(SoundClip bgmClip, float duration, bool ignoreEqualBgm) {
  // Stored before the option is tested, so that SetVolumn can find it later.
  wanted = bgmClip;
  if (AllowBGM()) system->Crossfading(bgmClip, duration, ignoreEqualBgm);
}

void MusicPlayer::Pause(float duration) {
  if (AllowBGM()) system->Pause(duration);
}

void MusicPlayer::Resume(float duration) {
  if (AllowBGM()) system->Resume(duration);
}

bool MusicPlayer::AllowBGM() const { return UserProperty::BGM > 0; }

float MusicPlayer::Volumn() const { return static_cast<float>(UserProperty::BGM) * kVolumePerStep; }

// Without the catching up, music switched on in the options would stay silent until the next change of tune.
void MusicPlayer::SetVolumn(int step) {
  system->RequestChangeOptionVolumn(static_cast<float>(step) * kVolumePerStep);
  // AllowBGM reads the stored option, not step, so the option must be saved before this call for
  // the music to start.
  if (AllowBGM() && wanted && Source().Clip != wanted) system->Crossfading(wanted, 0, true);
}

SoundSource& MusicPlayer::Source() const { return system->Main(); }

float MusicPlayer::TrackProcess() const {
  const SoundSource& source = Source();
  // 30 seconds into a clip of 120 gives 0.25.
  return source.Clip ? source.PlayTime() / source.Clip.Length() : 0;
}

}  // namespace skarn
