/*
 * Stops a battle effect, clears the particles it has left and hides its node, so none linger in
 * the lobby.
 */
#include "lobby/beasts/BeastLobbyFXControl.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BeastLobbyFXControl);

void BeastLobbyFXControl::OffFXOnLobby() {
  FX->Stop();
  FX->Clear();
  FX->Owner().SetActive(false);
}

void BeastLobbyFXControl::Declare(Fields& fields) { FIELDS(FX); }

}  // namespace skarn
