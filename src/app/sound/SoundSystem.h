#pragma once

#include "app/sound/EffectPlayer.h"
#include "app/sound/MusicPlayer.h"

namespace skarn {

// The music and effect players. Their sources are children of its node.
class SoundSystem : public Component {
 public:
  using Music = MusicPlayer;
  using Effect = EffectPlayer;

  Music Bgm;
  Effect Fx;

  void Creation();

 private:
  void OnLateFrame() override;
};

// Short for the application's `Sound->Fx.Play(eSFXType::UI, name)`.
void PlayUISound(std::string_view name);

}  // namespace skarn
