/*
 * Starts the desktop program. The host callback keeps the Game object alive for as long as the
 * engine runs, and a cheat build adds its cheat node when the lobby page starts.
 */
#include "app/App.h"
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "engine/system/Desktop.h"
#include "platform/developer/DeveloperCheat.h"

int main() {
  const auto host = [](const engine::Action& run) {
    const skarn::Game game;
    if constexpr (SKARNHOLT_CHEATS) {
      skarn::App::Instance().OnLobbyPageStarted = [] { engine::Node::Create("Cheat").Add<skarn::DeveloperCheat>(); };
    }
    run();
  };
  return engine::RunOnDesktop({.Title = "Skarnholt", .FolderName = "skarnholt", .Icon = "icon/window", .Host = host});
}
