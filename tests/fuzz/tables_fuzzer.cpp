// The table readers on plain text. --seeds=DIR writes the shipped tables there as a first corpus, and ends.
#include <cstdint>
#include <fstream>

#include "fuzz/Options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  skarn::fuzz::LoadTablesOrExit(*argc, *argv);
  const std::string seeds = skarn::fuzz::FlagValue(*argc, *argv, "seeds", "");
  if (seeds.empty()) return 0;
  int number = 0;
  for (const std::string& seed : skarn::fuzz::TableSeeds()) {
    std::ofstream(seeds + "/table-" + std::to_string(++number), std::ios::binary) << seed;
  }
  std::exit(number > 0 ? 0 : 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skarn::fuzz::ReadAnyTable({reinterpret_cast<const char*>(data), size});
  return 0;
}
