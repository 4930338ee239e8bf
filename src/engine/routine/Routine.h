#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Action.h"
#include "engine/scene/Ref.h"

namespace engine {

// A stepwise routine. It does nothing until it is started or awaited; its first step then runs at once.
// Take arguments by value, and never make a capturing lambda a coroutine.
// Stopping a routine destroys its locals, so a destructor is the place to release what it holds.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Routine();

  // `co_await Other()` runs it to its end. If it ends without waiting, that still costs a frame.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const;

 private:
  friend class Task;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// What NextFrame, Wait and WaitReal give to `co_await`. Any wait lasts at least until the next frame.
struct [[nodiscard]] Pause {
  double seconds = 0;
  bool realTime = false;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};

inline Pause NextFrame() { return {}; }
inline Pause Wait(double gameSeconds) { return {gameSeconds, false}; }
inline Pause WaitReal(double seconds) { return {seconds, true}; }

class Task;

// Observes a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Task* task);

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<Task> task;
};

// Starts a routine that belongs to no component: only its handle ends it early. See also Component::StartRoutine.
RoutineHandle StartFreeRoutine(Routine routine);

// Small streams, to be started like any routine.
Routine EveryFrame(Action action);  // from the next frame on
Routine After(double gameSeconds, Action action);
Routine AfterReal(double seconds, Action action);
Routine Then(Routine first, Action action);

}  // namespace engine
