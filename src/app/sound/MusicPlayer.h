#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/audio/SoundSource.h"

namespace skarn {

class BgmSystem;

// Plays the music, with fades in real seconds. While the music option is 0 it ignores changes, pauses and resumes;
// the music last asked for starts once the option is turned up again.
class MusicPlayer {
 public:
  void Attach(Node& host);

  void Change(std::string_view bgmFileName, float duration = 0);  // never restarts what is playing
  void Change(SoundClip bgmClip, float duration = 0, bool ignoreEqualBgm = true);
  void Pause(float duration);
  void Resume(float duration);

  bool AllowBGM() const;
  float Volumn() const;      // of the options, 0 to 1
  void SetVolumn(int step);  // 0 to 10

  SoundSource& Source() const;  // of the current music
  float TrackProcess() const;
  bool IsPlaying() const { return Source().IsPlaying(); }
  bool Loop() const { return Source().Loop; }
  void SetLoop(bool loop) { Source().Loop = loop; }

 private:
  Ref<BgmSystem> system;
  SoundClip wanted;  // by the last change, allowed or not
};

}  // namespace skarn
