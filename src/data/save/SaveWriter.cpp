#include "data/save/SaveWriter.h"

#include <cerrno>

#include <pthread.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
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
  int Failure = 0;    // as `SaveStore::Store` gives it
  std::string Error;  // of a defect that threw, which the main thread reports as the engine does
};

// What the main thread learns of the saves stored since it last asked.
struct Outcomes {
  std::vector<Outcome> Stored;  // in the order they were made
  bool IsBusy = false;
};

// One thread, started by the first save of a run of the game and kept until the data starts over: starting a thread
// a save had cost the main thread up to 4 ms on a busy machine. A thread sees the mount namespace and the working
// folder that its starter had, so a thread a run keeps the writer where the game is.
//
// Nor does either thread free what the other allocated, in the steady state: a free takes the lock of the heap that
// the memory came from, which the other thread may hold as it loses the processor. The main thread makes the job's
// texts and frees them once the thread hands them back; the outcomes are copied out of a list that the main thread
// made.
class Writer {
 public:
  Writer() { stored.reserve(kOutcomesAtOnce); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // At exit, after whatever the program did not await.
  ~Writer() { Stop(); }

  // After the saves handed over; the next save starts the thread anew.
  void Stop() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
    isStopping = false;  // nothing else runs now
  }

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
    std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) return std::nullopt;
    return TakeOut(lock);
  }

  std::vector<Outcome> Settle() {
    std::unique_lock lock(mutex);
    if (!thread.joinable()) {
      while (pending) StoreNext(lock);  // no thread could be had: the save is stored here
    }
    done.wait(lock, [this] { return !isBusy; });
    return TakeOut(lock).Stored;
  }

 private:
  void Accept(Job job, const std::unique_lock<std::mutex>& /*held*/) {
    pending = std::move(job);
    isBusy = true;
    if (!thread.joinable()) {
      try {
        thread = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        return;  // the job waits: the next save tries again, and a wait for the saves stores it on its own thread
      }
    }
    wake.notify_one();
  }

  Outcomes TakeOut(std::unique_lock<std::mutex>& lock) {
    Outcomes outcomes{{stored.begin(), stored.end()}, isBusy};
    stored.clear();
    std::optional<Job> handedBack = std::exchange(spent, std::nullopt);
    lock.unlock();  // before the texts are freed
    return outcomes;
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return pending || isStopping; });
      if (!pending) return;
      StoreNext(lock);
    }
  }

  // The pending job, with the lock let go meanwhile.
  void StoreNext(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(*std::exchange(pending, std::nullopt));
    lock.unlock();
    Outcome outcome;
    try {
      outcome.Failure = SaveStore::Store(job.Sealed, job.Record);
    } catch (const std::exception& error) {
      outcome.Failure = EIO;
      outcome.Error = error.what();
    }
    lock.lock();
    stored.push_back(std::move(outcome));
    if (!spent) spent = std::move(job);  // else, seldom, this thread frees it
    if (!pending) {
      isBusy = false;
      done.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, done;
  static constexpr std::size_t kOutcomesAtOnce = 16;

  std::optional<Job> pending, spent;
  std::vector<Outcome> stored;
  bool isBusy = false, isStopping = false;
  std::thread thread;
};

std::unique_ptr<Writer> writer;

// A forked child has no writer thread, and the lock and conditions may stand as the parent's thread left them: the
// child leaves that writer behind, unfreed, and starts its own.
void LeaveTheParentsWriter() { static_cast<void>(writer.release()); }

Writer& TheWriter() {
  if (!writer) {
    static const int registered = pthread_atfork(nullptr, nullptr, LeaveTheParentsWriter);
    static_cast<void>(registered);
    writer = std::make_unique<Writer>();
  }
  return *writer;
}

// The main thread's side. During play it never waits for the writer's lock: a frame that finds it held tries again
// on the next, since the writer's thread may lose the processor while it holds the lock.
std::optional<Job> outbox;  // the newest save, until the writer has taken it
bool lastStored = true;
RoutineHandle watcher;  // hands over the outbox and tells the player of failures while saves are under way

void Tell(const std::vector<Outcome>& stored) {
  for (const Outcome& outcome : stored) {
    if (!outcome.Error.empty()) Errors::Report("saving: " + outcome.Error);
    SaveStore::Report(outcome.Failure);
    lastStored = outcome.Failure == 0;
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
  TheWriter().Stop();
  lastStored = true;
}

}  // namespace skarn
