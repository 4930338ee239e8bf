#include "engine/core/Time.h"

#include <time.h>

#include <optional>

namespace engine {
namespace {

std::optional<DateTime> simulatedUtc;

}  // namespace

DateTime Time::UtcNow() {
  if (simulatedUtc) return *simulatedUtc;
  // Not the standard system clock: it counts nanoseconds in 64 bits, which wrap in the year 2262.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return DateTime::FromUnixTime(now.tv_sec, now.tv_nsec);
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
