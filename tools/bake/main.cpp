/*
 * Runs the bake steps in turn over the content folder, then prints the errors they left in the
 * shared context and sets the exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <map>

#include "bake/BakeContext.h"

namespace {

// One slip can raise hundreds of errors, which must not bury those of other files.
void PrintErrors(const std::vector<std::string>& errors) {
  constexpr std::size_t kMostPerFile = 6;
  std::map<std::string, std::vector<std::string>> byFile;
  // Groups by the text before the first colon; an error without one forms a group under its whole
  // text.
  for (const std::string& error : errors) byFile[error.substr(0, error.find(':'))].push_back(error);
  for (const auto& [file, own] : byFile) {
    for (std::size_t i = 0; i < std::min(own.size(), kMostPerFile); ++i) fmt::print(stderr, "{}\n", own[i]);
    if (own.size() > kMostPerFile) fmt::print(stderr, "{}: and {} more\n", file, own.size() - kMostPerFile);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace bake;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool keepGoing = std::erase(arguments, "--keep-going") > 0;
  if (arguments.size() < 2) {
    fmt::print(stderr, "usage: bake [--keep-going] CONTENT RESOURCES [EXTRA_CONTENT...]\n");
    return 2;
  }
  const fs::path output = fs::weakly_canonical(fs::absolute(arguments[1]));
  const char* sharedCache = std::getenv("SKARNHOLT_BAKE_CACHE");
  // By default the cache lies two levels above the output: /game/build/res gives /game/bake-cache.
  BakeContext context(fs::weakly_canonical(fs::absolute(arguments[0])), output,
                      sharedCache ? fs::path(sharedCache) : output.parent_path().parent_path() / "bake-cache",
                      keepGoing);
  for (std::size_t i = 2; i < arguments.size(); ++i) context.ExtraContent.push_back(fs::canonical(arguments[i]));

  for (const auto step : {BakeArt, BakeSounds, BakeTables, BakeTemplates, CheckTemplates}) {
    try {
      step(context);
    } catch (const std::exception& error) {
      context.Error(error.what());
    }
  }

  const std::vector<std::string> errors = context.Errors();
  PrintErrors(errors);
  // Skipped after an error, as a step may have stopped before writing all its outputs.
  if (errors.empty()) context.RemoveStaleOutputs();
  return errors.empty() || keepGoing ? 0 : 1;
}
