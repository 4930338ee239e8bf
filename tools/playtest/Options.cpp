/*
 * Reads a flat list of words as pairs of a name and a value. Each known name overwrites one field,
 * so the last of two equal names wins.
 */
#include "playtest/Options.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"

namespace playtest {

using namespace engine;

void Options::Read(const Words& words, const std::string& folder) {
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string& name = words[i];
    if (i + 1 == words.size()) Fail("'" + name + "' needs a value");
    const std::string& value = words[i + 1];
    // An absolute value replaces the folder: /a with b gives /a/b, but /a with /b gives /b.
    const std::string path = std::filesystem::path(folder) / value;
    if (name == "--data") {
      DataFolder = path;
    } else if (name == "--resources") {
      ResourceFolder = path;
    } else if (name == "--save") {
      SaveFile = path;
    } else if (name == "--scene") {
      Scene = value;
    } else if (name == "--locale") {
      Locale = value;
    } else if (name == "--seed") {
      Seed = static_cast<std::uint64_t>(RoundToInt64(ToNumber(value)));
    } else if (name == "--fps") {
      FramesPerSecond = RoundToInt(ToNumber(value));
      // A frame may not last longer than the engine's longest step, which sets the lowest rate.
      if (FramesPerSecond < RoundToInt(1 / Engine::kLongestStep)) Fail("--fps must be 30 or more");
    } else {
      Fail("unknown option '" + name + "'");
    }
  }
}

}  // namespace playtest
