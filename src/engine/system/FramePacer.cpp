#include "engine/system/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr int kMostSteps = 8;
constexpr double kShortestStep = 0.001;
// At 30 frames a second half of all frames are a hair too long for one step. So much is carried over instead.
constexpr double kJitter = 0.004;

}  // namespace

FramePacer::Steps FramePacer::BeginFrame(double now, int framesPerSecond) {
  constexpr double kLongest = Engine::kLongestStep;
  const double elapsed = std::clamp(now - lastFrame + carried, kShortestStep, kMostSteps * kLongest);
  const int count = std::max(1, int(std::ceil((elapsed - kJitter) / kLongest)));
  const double seconds = std::min(elapsed / count, kLongest);
  carried = elapsed - seconds * count;
  lastFrame = now;
  due = std::max(due + 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60), now);
  return {count, float(seconds)};
}

}  // namespace engine
