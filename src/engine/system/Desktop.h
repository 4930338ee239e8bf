#pragma once

#include <string>

#include "engine/core/Action.h"

namespace engine {

struct DesktopProgram {
  std::string Title;
  std::string FolderName;  // of the player's data
  std::string Icon;        // a sprite
  Action Start;            // runs once the engine exists
};

// Runs the engine in a window until it is closed, and gives the exit code.
int RunOnDesktop(const DesktopProgram& program);

}  // namespace engine
