#pragma once

#include "app/sound/SoundSystem.h"
#include "engine/core/Math.h"

// What nearly every piece of the lobby and the menus reaches for, without the weight of the hubs' headers.
namespace skarn {

class LobbyRuler;
class SubScene_Lobby;

LobbyRuler& Ruler();
SubScene_Lobby& LobbyScene();

bool IsGamePaused();

// A screen point, or the pointer, as the lobby's camera sees it.
Vec2 LobbyPointAt(Vec2 screen);
Vec2 LobbyPointer();

bool IsFirmPress();  // it stands for a hold, with no wait

}  // namespace skarn
