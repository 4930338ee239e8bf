#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace engine {

// An empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path; }
  void Write(const std::string& name, const std::string& content) const;  // makes the folders on the way

 private:
  std::string path;
};

// A windowless engine on the baked resources, with a simulated clock and a data folder of its own.
// An error that the engine caught fails the test, unless TakeErrors claimed it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  // Ends the engine and starts a new one on the same data folder, from `options`.
  void Restart();
  void Step(int frames = 1);
  void Run(float realSeconds);
  int TakeErrors();

  TemporaryFolder data;
  EngineOptions options;
  std::unique_ptr<Engine> engine;

 private:
  void Finish();

  int claimedErrors = 0;
};

}  // namespace engine
