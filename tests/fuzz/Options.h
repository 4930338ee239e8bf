#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/Harness.h"

namespace skarn::fuzz {

// libFuzzer leaves flags that begin with "--" alone, so a fuzzer takes its own as --name=value.
inline std::string FlagValue(int argc, char** argv, std::string_view name, std::string fallback) {
  const std::string prefix = "--" + std::string(name) + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(prefix)) return argv[i] + prefix.size();
  }
  return fallback;
}

inline void LoadTablesOrExit(int argc, char** argv) {
  const std::string folder = FlagValue(argc, argv, "resources", RESOURCE_FOLDER);
  if (LoadShippedTables(folder)) return;
  std::fprintf(stderr, "cannot read the tables baked in %s: build the release preset first, or give --resources=\n",
               folder.c_str());
  std::exit(1);
}

}  // namespace skarn::fuzz
