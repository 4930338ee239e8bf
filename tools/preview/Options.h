/*
 * Holds one run's settings with their defaults, which Parse overwrites.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace preview {

struct Options {
  static const char* const kUsage;

  std::string Output;
  std::vector<std::string> Names;
  // Zero columns lets the sheet choose.
  int Cell = 256, Columns = 0, Frames = 1;
  // Zero scale fits each name to its cell.
  float Scale = 0, Start = 0, Seconds = 1;
  engine::Rgba Background = engine::Rgba::Hex(0x5b4a8c);
  std::string State, Trigger, Flag, Language = "en";
  bool WholeScreen = false;

  static Options Parse(const std::vector<std::string>& arguments);  // throws on a slip
};

}  // namespace preview
