/*
 * Gives short ways to the lobby's hubs, the pause state and the pointer, looked up afresh on each
 * call.
 */
#include "lobby/Lobby.h"

#include "app/App.h"
#include "battle/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace skarn {

LobbyRuler& Ruler() { return GameHost::LobbyRuler(); }
SubScene_Lobby& LobbyScene() { return GameHost::Lobby(); }

bool IsGamePaused() { return App::Instance().IsPaused(); }

Vec2 LobbyPointAt(Vec2 screen) { return Vec2(App::Instance().LobbyCamera->ScreenToWorld(screen)); }
Vec2 LobbyPointer() { return LobbyPointAt(Input::PointerPosition()); }

bool IsFirmPress() {
  constexpr float kFirmShare = 0.75f;
  const TouchForce force = Input::PointerForce();
  // With a maximum of 4, firm starts at 3. The floor of 1 rejects a pressure of 0 against a
  // maximum of 0.
  return force.Pressure > 1 && force.Pressure >= kFirmShare * force.Maximum;
}

}  // namespace skarn
