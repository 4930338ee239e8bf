/*
 * Creates both players' sources, then on each late frame frees finished effects before serving
 * requests, so those sources can be reused at once.
 */
#include "app/sound/SoundSystem.h"

#include "app/App.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(SoundSystem);

void SoundSystem::Creation() {
  Bgm.Attach(Owner());
  Fx.Attach(Owner());
}

void SoundSystem::OnLateFrame() {
  Fx.UpdatePlayingSoundState();
  Fx.ProcessPlayRequests();
}

void PlayUISound(std::string_view name) { App::Instance().Sound->Fx.Play(eSFXType::UI, name); }

}  // namespace skarn
