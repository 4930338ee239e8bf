#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

struct EngineOptions {
  std::string ResourceFolder;
  std::string DataFolder;
  std::uint64_t Seed = 1;
  std::optional<DateTime> SimulatedUtc;  // the device's clock when empty
  std::string Locale = "en_US";
};

// The engine's lifetime and its frame. One exists at a time, and a new one starts from nothing.
// It needs no window: drawing and sound output are added by whoever runs it.
class Engine {
 public:
  // Hit tests do not sweep, so no step may be longer than this.
  static constexpr float kLongestStep = 1.0f / 30;

  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Everything of one frame but drawing.
  void Step(float realSeconds);
};

}  // namespace engine
