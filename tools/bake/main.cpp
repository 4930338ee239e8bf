#include <fmt/core.h>

#include <cstdlib>

#include "bake/BakeContext.h"

int main(int argc, char** argv) {
  using namespace bake;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool keepGoing = std::erase(arguments, "--keep-going") > 0;
  if (arguments.size() != 2) {
    fmt::print(stderr, "usage: bake [--keep-going] CONTENT RESOURCES\n");
    return 2;
  }
  const fs::path output = fs::weakly_canonical(fs::absolute(arguments[1]));
  const char* sharedCache = std::getenv("SKARNHOLT_BAKE_CACHE");
  BakeContext context(fs::weakly_canonical(fs::absolute(arguments[0])), output,
                      sharedCache ? fs::path(sharedCache) : output.parent_path().parent_path() / "bake-cache",
                      keepGoing);

  for (const auto step : {BakeArt, BakeSounds, BakeTables, BakeTemplates, CheckTemplates}) {
    if (!step) continue;
    try {
      step(context);
    } catch (const std::exception& error) {
      context.Error(error.what());
    }
  }

  const std::vector<std::string> errors = context.Errors();
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (errors.empty()) context.RemoveStaleOutputs();
  return errors.empty() || keepGoing ? 0 : 1;
}
