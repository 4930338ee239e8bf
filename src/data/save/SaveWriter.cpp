#include "data/save/SaveWriter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "data/save/SaveStore.h"
#include "engine/core/Errors.h"
#include "engine/routine/Routine.h"

namespace skarn {
namespace {

struct Job {
  std::string Sealed, Record;
};

struct Outcome {
  bool IsStored = false;
  std::string Error;  // of a defect that threw, which the main thread reports as the engine does
};

// What the main thread learns of the saves stored since it last asked.
struct Outcomes {
  std::vector<Outcome> Stored;  // in the order they were made
  bool IsBusy = false;
};

class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // At exit, after whatever the program did not await.
  ~Writer() { Settle(); }

  void Submit(Job job) {
    const std::lock_guard lock(mutex);
    pending = std::move(job);
    if (isRunning) return;
    isRunning = true;
    // The thread before may not have quite ended, and the main thread must not wait for it: the new one joins it.
    thread = std::thread([this, before = std::move(thread)]() mutable {
      if (before.joinable()) before.join();
      Run();
    });
  }

  Outcomes Take() {
    const std::lock_guard lock(mutex);
    return {std::exchange(stored, {}), isRunning};
  }

  std::vector<Outcome> Settle() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return !isRunning; });
    if (thread.joinable()) thread.join();
    return std::exchange(stored, {});
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    while (pending) {
      const Job job = std::move(*std::exchange(pending, std::nullopt));
      lock.unlock();
      Outcome outcome;
      try {
        outcome.IsStored = SaveStore::Store(job.Sealed, job.Record);
      } catch (const std::exception& error) {
        outcome.Error = error.what();
      }
      lock.lock();
      stored.push_back(std::move(outcome));
    }
    isRunning = false;
    done.notify_all();
  }

  std::mutex mutex;
  std::condition_variable done;
  std::optional<Job> pending;
  std::vector<Outcome> stored;
  bool isRunning = false;
  std::thread thread;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

bool lastStored = true;  // main thread
RoutineHandle watcher;   // tells the player of failures while saves are under way

void Tell(const std::vector<Outcome>& stored) {
  for (const Outcome& outcome : stored) {
    if (!outcome.Error.empty()) Errors::Report("saving: " + outcome.Error);
    SaveStore::Report(outcome.IsStored);
    lastStored = outcome.IsStored;
  }
}

void Watch() {
  if (watcher.IsRunning()) return;
  watcher = StartFreeRoutine(EveryFrame([] {
    const Outcomes outcomes = TheWriter().Take();
    if (!outcomes.IsBusy) watcher.Stop();
    Tell(outcomes.Stored);
  }));
}

}  // namespace

void SaveWriter::Submit(std::string sealed, std::string record) {
  TheWriter().Submit({std::move(sealed), std::move(record)});
  Watch();
}

bool SaveWriter::Await() {
  Tell(TheWriter().Settle());
  return lastStored;
}

void SaveWriter::Settle() {
  TheWriter().Settle();
  lastStored = true;
}

}  // namespace skarn
