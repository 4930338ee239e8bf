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

  // Takes the job, unless the writer's thread holds the lock just then: the job stays where it is.
  void TrySubmit(std::optional<Job>& job) {
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (lock && job) Accept(std::move(*std::exchange(job, std::nullopt)), lock);
  }

  void Submit(std::optional<Job>& job) {
    const std::unique_lock lock(mutex);
    if (job) Accept(std::move(*std::exchange(job, std::nullopt)), lock);
  }

  std::optional<Outcomes> TryTake() {
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) return std::nullopt;
    return Outcomes{std::exchange(stored, {}), isRunning};
  }

  std::vector<Outcome> Settle() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return !isRunning; });
    if (thread.joinable()) thread.join();
    return std::exchange(stored, {});
  }

 private:
  void Accept(Job job, const std::unique_lock<std::mutex>& /*held*/) {
    pending = std::move(job);
    if (isRunning) return;
    isRunning = true;
    // The thread before may not have quite ended, and the main thread must not wait for it: the new one joins it.
    thread = std::thread([this, before = std::move(thread)]() mutable {
      if (before.joinable()) before.join();
      Run();
    });
  }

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

// The main thread's side. During play it never waits for the writer's lock: a frame that finds it held tries again
// on the next, since the writer's thread may lose the processor while it holds the lock.
std::optional<Job> outbox;  // the newest save, until the writer has taken it
bool lastStored = true;
RoutineHandle watcher;  // hands over the outbox and tells the player of failures while saves are under way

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
    if (outbox) TheWriter().TrySubmit(outbox);
    const std::optional<Outcomes> outcomes = TheWriter().TryTake();
    if (!outcomes) return;
    if (!outcomes->IsBusy && !outbox) watcher.Stop();
    Tell(outcomes->Stored);
  }));
}

std::vector<Outcome> SettleAll() {
  TheWriter().Submit(outbox);
  return TheWriter().Settle();
}

}  // namespace

void SaveWriter::Submit(std::string sealed, std::string record) {
  outbox = Job{std::move(sealed), std::move(record)};  // in place of one still waiting here
  TheWriter().TrySubmit(outbox);
  Watch();
}

bool SaveWriter::Await() {
  Tell(SettleAll());
  return lastStored;
}

void SaveWriter::Settle() {
  SettleAll();
  lastStored = true;
}

}  // namespace skarn
