/*
 * Gives each test its own temporary data folder and an engine on a fixed simulated clock, stepped
 * by hand in frames of 1/60 second. Restart keeps the folder and the options, so saved data
 * carries over to the new engine.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/resource/Resources.h"
#include "engine/system/Storage.h"

namespace engine {

namespace fs = std::filesystem;

// mkdtemp replaces the six X in place, so path holds the real name afterwards.
TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "skarnholt-test-XXXXXX") {
  if (!mkdtemp(path.data())) Fail("cannot make " + path);
}

// What the game asked to write behind it lands first: a file changes from outside between the game's writes.
TemporaryFolder::~TemporaryFolder() {
  DataFolder::AwaitBehind();
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& content) const {
  DataFolder::AwaitBehind();
  const fs::path file = fs::path(path) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

EngineTest::EngineTest() {
  options.ResourceFolder = DefaultResourceFolder();
  options.DataFolder = data.Path();
  options.SimulatedUtc = DateTime::From({2030, 1, 1, 12});
  engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() { Finish(); }

// The engine ends before the errors are counted, so that those from its shutdown count too.
void EngineTest::Finish() {
  engine.reset();
  EXPECT_EQ(TakeErrors(), 0) << "the engine caught errors";
  claimedErrors = 0;
}

void EngineTest::Restart() {
  Finish();
  engine = std::make_unique<Engine>(options);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

void EngineTest::Run(float realSeconds) { Step(RoundToInt(realSeconds / kFrame)); }

// Gives only the errors since the last call: at a total of 3 it returns 3, then 0, and at a total
// of 5 it returns 2.
int EngineTest::TakeErrors() { return Errors::Count() - std::exchange(claimedErrors, Errors::Count()); }

}  // namespace engine
