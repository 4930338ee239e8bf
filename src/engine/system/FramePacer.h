#pragma once

namespace engine {

// Decides when a frame is due and how its time is cut into steps. Times are seconds on a steady clock.
class FramePacer {
 public:
  struct Steps {
    int Count;
    float Seconds;  // of each
  };

  explicit FramePacer(double now) : lastFrame(now), due(now) {}

  double TimeToWait(double now) const { return due - now; }
  // A late frame runs several steps; after a long stall the rest of the time is dropped.
  Steps BeginFrame(double now, int framesPerSecond);

 private:
  double lastFrame, due;
  double carried = 0;
};

}  // namespace engine
