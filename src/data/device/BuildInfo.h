#pragma once

#include <string>

namespace skarn {

// The version of this build, from the resource "BuildInfo".
class BuildInfo {
 public:
  static constexpr const char* BUILD_INFO_FILE_NAME = "BuildInfo";

  // Changes nothing when the resource is missing; throws when it is malformed.
  static void Initiaize();
  static void Reset();

  static inline bool IsLoaded = false;
  static inline std::string DisplayVersion;
  static inline int BundleVersion = -1;
  static inline int PatchCount = 0;
};

}  // namespace skarn
