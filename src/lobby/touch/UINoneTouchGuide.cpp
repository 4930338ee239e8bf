/*
 * Follows a held pointer and shows a guide while it is outside the area allowed for the request.
 * RequestGuide sets the area and activates the node; OnFrame moves it and switches it off on
 * release.
 */
#include "lobby/touch/UINoneTouchGuide.h"

#include "app/scenes/Scene_World.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"

namespace skarn {

REGISTER_COMPONENT(UINoneTouchGuide);

void UINoneTouchGuide::RequestGuide(Requestor requestor) {
  const GameScreen& screen = GameHost::GameScreen();
  // These two are limited to the floor's height; other requests reach from 0 to the lobby's top.
  const bool floorOnly = requestor == Requestor::Creator || requestor == Requestor::Equip;
  Limit.Min = {-screen.LobbyOffsetRight, floorOnly ? screen.LobbyWorldOffsetFloorBottom : 0};
  Limit.Max = {screen.LobbyOffsetRight, floorOnly ? screen.LobbyWorldOffsetFloorTop : screen.LobbyOffsetTop};
  // Stays hidden until OnFrame has tested the pointer against the new Limit.
  Guide->SetActive(false);
  Owner().SetActive(true);
}

void UINoneTouchGuide::OnFrame() {
  const Vec2 pointer = LobbyPointer();
  Owner().SetPosition({pointer, Owner().Position().z});
  Guide->SetActive(!Limit.Contains(pointer));
  if (!Input::PointerHeld()) Owner().SetActive(false);
}

void UINoneTouchGuide::OnDisable() {
  if (Guide) Guide->SetActive(false);
}

void UINoneTouchGuide::Declare(Fields& fields) { FIELDS(Guide); }

}  // namespace skarn
