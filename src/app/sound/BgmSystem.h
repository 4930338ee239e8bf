#pragma once

#include "app/Prelude.h"
#include "engine/audio/SoundSource.h"

namespace skarn {

// Two looping sources that fade into each other, on real time. A new fade replaces the one under way.
class BgmSystem : public Component {
 public:
  static BgmSystem& Attach(Node& host);

  void Crossfading(SoundClip clip, float duration, bool ignoreEqualBgm);
  void Pause(float duration = 0.5f);   // only while playing
  void Resume(float duration = 0.5f);  // only while paused or pausing
  void RequestChangeOptionVolumn(float value);

  SoundSource& Main() const { return *main; }

 private:
  enum class status { Playing, Pausing, Crossfading };

  void swap();
  void startFade(Routine routine);
  Routine crossfade(float duration);
  Routine fadeOut(float duration);
  Routine fadeIn(float duration);

  Ref<SoundSource> main, sub;
  RoutineHandle fade;
  status currentStatus = status::Playing;
  float volumn = 1;
};

}  // namespace skarn
