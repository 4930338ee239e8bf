/*
 * Starts a routine that no component owns, and builds four small coroutines that wait first and
 * run their action afterwards.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/Scheduler.h"

namespace engine {

RoutineHandle StartFreeRoutine(Routine routine) { return Scheduler::Start(std::move(routine), nullptr); }

// Ends only when it is stopped or the action throws.
Routine EveryFrame(Action action) {
  while (true) {
    co_await NextFrame();
    action();
  }
}

Routine After(double gameSeconds, Action action) {
  co_await Wait(gameSeconds);
  if (action) action();
}

Routine AfterReal(double seconds, Action action) {
  co_await WaitReal(seconds);
  if (action) action();
}

Routine Then(Routine first, Action action) {
  co_await first;
  if (action) action();
}

}  // namespace engine
