#include "engine/core/Time.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {

std::optional<DateTime> simulatedUtc;

}  // namespace

DateTime Time::UtcNow() {
  if (simulatedUtc) return *simulatedUtc;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::From({1970}) + TimeSpan{sinceEpoch.count()};
}

void Time::SimulateUtc(DateTime time) { simulatedUtc = time; }

void Time::FollowDeviceUtc() { simulatedUtc.reset(); }

void Time::BeginFrame(float realSeconds) {
  ++frame;
  realDelta = realSeconds;
  delta = realSeconds * scale;
  realNow += realDelta;
  now += delta;
  if (simulatedUtc) simulatedUtc = *simulatedUtc + TimeSpan::FromSeconds(realSeconds);
}

void Time::Reset() {
  delta = realDelta = 0;
  scale = 1;
  now = realNow = 0;
  frame = 0;
  simulatedUtc.reset();
}

}  // namespace engine
