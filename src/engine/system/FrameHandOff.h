#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Batcher.h"
#include "engine/render/PageHandOver.h"

namespace engine {

// Hands the frames that the main thread composes to a thread that draws them, so that the main thread goes on to the
// next frame while one is drawn. The contract:
// - Frames are drawn in the order handed, each exactly once, and at most one waits: Hand() returns only once the
//   drawing thread has taken the frame handed before. So the picture runs at most one frame behind the game.
// - The caller keeps one frame and the hand-off two, the one waiting and the one being drawn. Hand() trades the
//   caller's for the one drawn before last, so neither thread touches a frame that the other is using; whatever else
//   drawing reads of the main thread's state must go across in the frame.
// - Work.Open runs first on the drawing thread, and the constructor waits for it and throws what it threw. Work.Draw
//   runs for each frame. Work.Close runs on the drawing thread after the last frame, when the hand-off stops.
// - What Draw throws loses that frame's picture only; it is reported, as the game reports errors, on the main thread
//   at its next Hand() or Stop().
// - Stop(), or destruction, draws what was handed, closes and joins. With nothing handed the thread sleeps.
class FrameHandOff {
 public:
  struct Frame {
    Polygons Drawn;  // batched on the drawing thread
    Rect Area;       // of the window, pixels, y up
    PageHandOver Pages;
  };
  struct Work {
    std::function<void()> Open;
    std::function<void(const Frame&)> Draw;
    std::function<void()> Close;
  };

  explicit FrameHandOff(Work work);
  ~FrameHandOff();
  FrameHandOff(const FrameHandOff&) = delete;
  FrameHandOff& operator=(const FrameHandOff&) = delete;

  void Hand(Frame& frame);  // `frame` comes back as one to fill again
  void Stop();

 private:
  void Run();
  void ReportFailures(std::unique_lock<std::mutex>& lock);

  Work work;
  std::mutex mutex;
  std::condition_variable changed;
  Frame waiting, drawing;
  bool isOpening = true, isWaiting = false, isStopping = false;
  std::exception_ptr openFailure;
  std::vector<std::string> failures;  // of frames drawn, not yet reported
  std::thread thread;
};

}  // namespace engine
