/*
 * Drives coroutines as tasks, each with a stack of nested awaits, and keeps a list of delayed
 * calls. Start runs a task's first step at once; later steps come from Step, which resumes the due
 * tasks and then runs the due calls. While a task executes, Task::current points at it, and
 * through that a co_await pushes a nested routine or records a pause. Step erases finished entries
 * only after each walk, so that its indices stay valid.
 */
#include "engine/routine/Scheduler.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

// A started routine with the routines it is awaiting.
class Task : public Entity {
 public:
  // Resume saves and restores this, because a step may start another routine, whose first step
  // then runs inside it.
  static inline Task* current = nullptr;

  explicit Task(Routine routine) : root(std::move(routine)) { stack.push_back({root->handle}); }

  bool IsRunning() const { return !stopped; }
  bool IsOver() const { return !root; }
  bool IsDue() const {
    return !stopped && Time::Frame() > pausedInFrame && (realTime ? Time::RealNow() : Time::Now()) >= wakeTime;
  }

  // A coroutine must not be destroyed while it is executing, so in that case Resume releases it
  // once the step has returned.
  void Stop() {
    stopped = true;
    if (!executing) Release();
  }

  void Await(Routine::Handle nested) { stack.push_back({nested}); }

  // Wait(0.5) at game time 10 in frame 100 gives wakeTime 10.5 and is due from frame 101 on, once
  // Now() has reached 10.5. Negative waits count as zero.
  void Await(Pause pause) {
    paused = true;
    pausedInFrame = Time::Frame();
    realTime = pause.realTime;
    wakeTime = (realTime ? Time::RealNow() : Time::Now()) + (pause.seconds > 0 ? pause.seconds : 0);
    // The pause holds up the whole stack, so no level owes the extra frame that FinishLevel would
    // add.
    for (Level& level : stack) level.waited = true;
  }

  void Resume() {
    Task* const outer = std::exchange(current, this);
    executing = true;
    paused = false;
    // Awaiting a nested routine suspends the coroutine without setting `paused`, so the loop goes
    // straight on with the new top of the stack. When that one is done, its awaiter is resumed in
    // the same way.
    while (!paused && !stopped) {
      stack.back().handle.resume();
      if (stack.back().handle.done()) FinishLevel();
    }
    executing = false;
    current = outer;
    if (stopped) Release();
  }

 private:
  struct Level {
    Routine::Handle handle;
    bool waited = false;
  };

  // An error of a nested routine stays in its promise, and await_resume rethrows it in the
  // awaiter. The outermost routine has no awaiter, so its error is rethrown under Guarded.
  void FinishLevel() {
    const Level level = stack.back();
    stack.pop_back();
    const std::exception_ptr error = level.handle.promise().error;
    if (stack.empty()) {
      stopped = true;
      if (error) Guarded([&] { std::rethrow_exception(error); });
    } else if (!level.waited && !error) {
      // Without this pause, an endless loop that awaits routines which never wait would not leave
      // Resume.
      Await(Pause{});
    }
  }

  // The routine's locals are destroyed here and may stop this task again, so it is emptied first.
  void Release() {
    if (!root) return;
    const Routine doomed = std::move(*root);
    root.reset();
  }

  std::optional<Routine> root;
  std::vector<Level> stack;
  double wakeTime = 0;
  std::int64_t pausedInFrame = 0;
  bool realTime = false, paused = false, executing = false, stopped = false;
};

namespace {

struct DelayedCall {
  Component* owner;  // null once it has run or been cancelled
  double time;
  // Frame of the request. Step passes over calls made in the current frame, so even a delay of
  // zero waits for a later one.
  std::int64_t frame;
  std::string_view name;
  Action action;
};

// Held by pointer, so that a task stays in place when its own step starts another and the vector
// grows.
std::vector<std::unique_ptr<Task>> tasks;
std::vector<DelayedCall> calls;

}  // namespace

Routine::~Routine() {
  if (handle) handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) const { Task::current->Await(handle); }

void Routine::await_resume() const {
  if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Pause::await_suspend(std::coroutine_handle<>) const { Task::current->Await(*this); }

RoutineHandle::RoutineHandle(Task* task) : task(task) {}
bool RoutineHandle::IsRunning() const { return task && task->IsRunning(); }

void RoutineHandle::Stop() const {
  if (task) task->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
  Task* task = tasks.emplace_back(std::make_unique<Task>(std::move(routine))).get();
  const RoutineHandle handle(task);
  // The owner must know of it before the first step, which may already deactivate the owner.
  if (owner) {
    // Ended routines are dropped here, so that the list does not grow with every start.
    std::erase_if(owner->routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    owner->routines.push_back(handle);
  }
  task->Resume();
  return handle;
}

void Scheduler::CallLater(Component& owner, float gameSeconds, Action action, std::string_view name) {
  // Counts the owner's entries that are still pending, which lets HasCall and CancelCalls skip the
  // list when there are none.
  ++owner.pendingCalls;
  calls.push_back({&owner, Time::Now() + gameSeconds, Time::Frame(), name, std::move(action)});
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) {
  return owner.pendingCalls > 0 && std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) {
           return call.owner == &owner && call.name == name;
         });
}

void Scheduler::CancelCalls(Component& owner, std::string_view name) {
  for (std::size_t i = 0; owner.pendingCalls > 0 && i < calls.size(); ++i) {
    if (calls[i].owner != &owner || (!name.empty() && calls[i].name != name)) continue;
    calls[i].owner = nullptr;
    --owner.pendingCalls;
  }
}

void Scheduler::Step() {
  // By index: both lists grow while they are walked.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->IsDue()) tasks[i]->Resume();
  }
  std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });

  for (std::size_t i = 0; i < calls.size(); ++i) {
    DelayedCall& call = calls[i];
    if (!call.owner || call.time > Time::Now() || call.frame == Time::Frame()) continue;
    // Cleared before the action runs, so HasCall no longer finds this call and the action may
    // queue a new one under the same name.
    --std::exchange(call.owner, nullptr)->pendingCalls;
    // The action is moved out of the list first: if it queues another call, the vector may
    // reallocate and leave `call` dangling.
    Guarded([action = std::move(call.action)] { action(); });
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Clear() {
  // Stopping destroys locals, whose destructors may start further routines; the walk by index
  // reaches those too.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
  tasks.clear();
  for (const DelayedCall& call : std::exchange(calls, {})) {
    if (call.owner) --call.owner->pendingCalls;
  }
}

}  // namespace engine
