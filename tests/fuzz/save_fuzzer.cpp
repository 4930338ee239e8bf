// Stored saves: tools/fuzz runs it on tests/scenarios/saves with a dictionary of the record's members.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "fuzz/Options.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  skarn::fuzz::LoadTablesOrExit(*argc, *argv);
  return 0;
}

// libFuzzer's own mutations grow an input a few bytes at a time, and nesting deep enough to matter is thousands of
// brackets. So one mutation in eight nests a stretch of the input up to 30,000 deep, or repeats it up to 2,000 times.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::minstd_rand chance(seed);
  if (size == 0 || chance() % 8 != 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = chance() % size, length = 1 + chance() % std::min<std::size_t>(size - start, 256);
  // Mostly a member's whole value, so that the record stays readable up to the nesting.
  if (const std::size_t colon = text.find(':', start); colon != std::string::npos && chance() % 4 != 0) {
    start = colon + 1;
    length = std::min(text.find_first_of(",}]", start), text.size()) - start;
  }
  const std::string stretch = text.substr(start, length);
  std::string grown;
  if (chance() % 2 == 0) {
    const std::size_t depth = 1 + chance() % 30000;
    const bool asArrays = chance() % 2 == 0;
    for (std::size_t i = 0; i < depth; ++i) grown += asArrays ? "[" : "{\"a\":";
    grown += stretch;
    grown.append(depth, asArrays ? ']' : '}');
  } else {
    for (std::size_t i = 1 + chance() % 2000; i > 0; --i) grown += stretch + (i > 1 ? "," : "");
  }
  text.replace(start, length, grown);
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fault = skarn::fuzz::SaveRoundTripFault({reinterpret_cast<const char*>(data), size});
  if (fault) {
    std::fprintf(stderr, "%s\n", fault->c_str());
    std::abort();
  }
  return 0;
}
