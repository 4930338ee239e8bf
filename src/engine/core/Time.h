#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

// The three clocks: scaled (game) time, real time and the device's UTC clock. All in seconds.
class Time {
 public:
  static float Delta() { return delta; }
  static float RealDelta() { return realDelta; }
  static double Now() { return now; }
  static double RealNow() { return realNow; }
  static std::int64_t Frame() { return frame; }

  // A change takes effect with the next frame.
  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value; }

  static DateTime UtcNow();
  // From here on the device clock is simulated: it shows `time` and advances with the frames.
  static void SimulateUtc(DateTime time);
  static void FollowDeviceUtc();  // ends that

  static void BeginFrame(float realSeconds);
  static void Reset();

 private:
  static inline float delta = 0, realDelta = 0, scale = 1;
  static inline double now = 0, realNow = 0;
  static inline std::int64_t frame = 0;
};

}  // namespace engine
