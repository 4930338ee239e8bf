#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/audio/SoundSource.h"

namespace skarn {

enum class eSFX_Priority { Low = 0, Normal = 50, High = 100 };
enum class eSFXType { Battle, UI, ETC };

// Plays effects on a fixed set of sources. Requests are served at the end of their frame, each clip once; with no
// source free, one takes over the longest-playing sound of the lowest priority, unless that outranks it.
class EffectPlayer {
 public:
  static constexpr int s_maxAudioSourceCount = 10;

  bool Mute = true;

  void Attach(Node& host);

  // Each gives an action that stops the clip, or none when there is no such clip.
  Action Play(eSFXType type, std::string_view clipPath, float delay = 0, bool loop = false);
  Action Play(eSFXType type, SoundClip clip, float delay = 0, bool loop = false);
  Action Play(eSFX_Priority priority, std::string_view name, float delay = 0, bool loop = false);
  Action Play(eSFX_Priority priority, SoundClip clip, float delay = 0, bool loop = false);
  void Stop(std::string_view clipName);
  static eSFX_Priority PriorityBySfxType(eSFXType type);

  bool AllowSFX() const;
  float Volumn() const;      // of the options, 0 to 1
  void SetVolumn(int step);  // 0 to 10

  void UpdatePlayingSoundState();
  void ProcessPlayRequests();

 private:
  struct RequestedSfxInfo {
    SoundClip Clip;
    eSFX_Priority Priority;
    bool Loop;
    float Delay;
  };
  struct ProcessingSfxInfo {
    Ref<SoundSource> LinkedAudioSource;
    eSFX_Priority Priority = eSFX_Priority::Low;
    float ElapsedTime = 0;

    void Free();
  };

  ProcessingSfxInfo* findSource(eSFX_Priority priority);

  std::vector<ProcessingSfxInfo> fxInfoArray;
  std::vector<RequestedSfxInfo> requestQueue;
};

}  // namespace skarn
