#pragma once

#include <functional>
#include <memory>

#include "playtest/FrameTimes.h"
#include "playtest/Gestures.h"
#include "playtest/Options.h"

namespace engine {
class Engine;
class FolderLock;
}  // namespace engine
namespace skarn {
class Game;
}

namespace playtest {

// The game running with no window, on simulated clocks. The device clock goes on from where the last session on
// the same data folder ended. It holds the folder as the game does, and fails when the game or another one does.
class Session {
 public:
  explicit Session(Options options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  void Start();
  void Close();  // as closing the window does, so the game saves

  // One frame; nothing once the game has quit. Fails when errors keep coming, as they would bury the first, and once
  // StopSignals has caught one, so that the script ends and the game closes.
  void Step();
  void Wait(double seconds);
  // Steps until the condition holds, asking every `interval` seconds. False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds, double interval = 0);
  void GoAway(double minutes);

  Gestures& Player() { return gestures; }
  std::int64_t Frames() const { return frames; }
  double Seconds() const { return static_cast<double>(frames) / options.FramesPerSecond; }
  int ErrorCount() const;

  // What the frames since the last `ClearFrameTimes` took: wall time, saves included, and this thread's processor
  // time. The time that a script spends between frames does not count. Frames are timed only from the first
  // `ClearFrameTimes` on: timing costs some system calls a frame, which a run that does not ask should not pay.
  const FrameTimes& WallTimes() const { return wallTimes; }
  const FrameTimes& ProcessorTimes() const { return processorTimes; }
  // The frame with the longest wall time: what it did not spend on the processor it spent waiting.
  const FrameCost& LongestFrame() const { return longestFrame; }
  // The wall time of the frames that were never preempted: the game's own work and waits, whatever the machine's load.
  const FrameTimes& UnpreemptedTimes() const { return unpreemptedTimes; }
  // {"count":..,"wall_ms":{..},"processor_ms":{..},"longest_frame":{"processor_ms":..,"blocked":..,"preempted":..},
  //  "unpreempted_wall_ms":{..}}
  std::string FrameTimesJson() const;
  void ClearFrameTimes();

 private:
  std::int64_t FramesIn(double seconds) const;

  Options options;
  bool ownsDataFolder = false;
  std::unique_ptr<engine::FolderLock> lock;
  Gestures gestures;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<skarn::Game> game;
  std::int64_t frames = 0;
  int earlierErrors = 0;  // of the engines that have ended
  FrameTimes wallTimes, processorTimes, unpreemptedTimes;
  FrameCost longestFrame;
  bool timingFrames = false;
};

}  // namespace playtest
