#pragma once

#include <string>

#include "engine/core/Action.h"

namespace engine {

struct DesktopProgram {
  std::string Title;
  std::string FolderName;  // of the player's data
  std::string Icon;        // a sprite
  // Called once the engine exists. It sets the game up, calls `run`, which returns on closing, and ends the game.
  std::function<void(const Action& run)> Host;
};

// The player's data folder for the program of this name, made if need be, with a trailing slash. A relative
// XDG_DATA_HOME is dropped from the environment, as though it were not set.
std::string DataFolderOf(const std::string& name);

// Runs the engine in a window until it is closed, and gives the exit code.
int RunOnDesktop(const DesktopProgram& program);

}  // namespace engine
