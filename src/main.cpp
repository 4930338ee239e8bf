#include "app/Game.h"
#include "engine/system/Desktop.h"

int main() {
  const auto host = [](const engine::Action& run) {
    const skarn::Game game;
    run();
  };
  return engine::RunOnDesktop({.Title = "Skarnholt", .FolderName = "skarnholt", .Icon = "icon/window", .Host = host});
}
