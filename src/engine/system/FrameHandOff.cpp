/*
 * Passes frames between two threads with one mutex and one condition variable: flags under the
 * lock say who may go on, and frames move by swaps rather than copies. The drawing loop lets go of
 * the lock while it draws, so a hand-over waits for the waiting slot to empty, not for the
 * picture.
 */
#include "engine/system/FrameHandOff.h"

#include <utility>

#include "engine/core/Errors.h"

namespace engine {

FrameHandOff::FrameHandOff(Work work) : work(std::move(work)) {
  thread = std::thread([this] { Run(); });
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return !isOpening; });
  if (!openFailure) return;
  lock.unlock();
  // No destructor runs for a constructor that throws, and destroying a thread still joinable would
  // terminate the program.
  thread.join();
  std::rethrow_exception(openFailure);
}

FrameHandOff::~FrameHandOff() { Stop(); }

void FrameHandOff::Hand(Frame& frame) {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return !isWaiting; });
  std::swap(frame, waiting);
  isWaiting = true;
  changed.notify_all();
  ReportFailures(lock);
}

void FrameHandOff::Stop() {
  // Already joined by an earlier call, as when the destructor follows an explicit stop.
  if (!thread.joinable()) return;
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
  std::unique_lock lock(mutex);
  ReportFailures(lock);
}

void FrameHandOff::Run() {
  try {
    work.Open();
  } catch (...) {
    const std::lock_guard lock(mutex);
    openFailure = std::current_exception();
  }
  std::unique_lock lock(mutex);
  isOpening = false;
  changed.notify_all();
  if (openFailure) return;
  while (true) {
    changed.wait(lock, [&] { return isWaiting || isStopping; });
    // Reached with a frame waiting, a stop is put off until that frame is drawn.
    if (!isWaiting) break;
    std::swap(drawing, waiting);
    isWaiting = false;
    changed.notify_all();
    lock.unlock();
    try {
      work.Draw(drawing);
    } catch (const std::exception& error) {
      const std::lock_guard guard(mutex);
      failures.emplace_back(error.what());
    }
    lock.lock();
  }
  lock.unlock();
  try {
    work.Close();
  } catch (const std::exception& error) {
    lock.lock();
    failures.emplace_back(error.what());
  }
}

// Told outside the lock: a listener may take its time.
void FrameHandOff::ReportFailures(std::unique_lock<std::mutex>& lock) {
  std::vector<std::string> reported = std::exchange(failures, {});
  lock.unlock();
  for (const std::string& failure : reported) Errors::Report(failure);
}

}  // namespace engine
