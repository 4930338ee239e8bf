#pragma once

#include <cstdint>
#include <string>

#include "playtest/Script.h"

namespace playtest {

struct Options {
  std::string DataFolder;      // a temporary one when empty
  std::string ResourceFolder;  // the one beside the program when empty
  std::string SaveFile;
  std::string Scene;  // loaded in place of the game
  std::string Locale = "en_US";
  std::uint64_t Seed = 1;
  int FramesPerSecond = 30;

  // Takes "--name value" pairs, with relative paths counted from `folder`. Fails on anything else.
  void Read(const Words& words, const std::string& folder);
};

}  // namespace playtest
