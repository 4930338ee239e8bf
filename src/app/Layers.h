#pragma once

namespace skarn {

// Camera layers. The battle camera sees only the first; the lobby camera sees the next two.
inline constexpr int kBattleLayer = 0;
inline constexpr int kUILayer = 5;
inline constexpr int kLobbyLayer = 8;
inline constexpr int LobbyLibraryLayer = 29;  // for the library's own camera
inline constexpr int kEndingLayer = 10;       // for the ending's own camera

}  // namespace skarn
