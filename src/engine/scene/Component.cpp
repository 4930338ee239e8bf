/*
 * Takes a component through its life: created once, live while its node and its own flag allow it,
 * and finally retired. Wake and Sleep keep it enlisted in the World only while it is live.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  if (!enabled) {
    Sleep();
  } else if (node) {
    Wake();
  }
}

void Component::DestroyComponent() { World::Condemn(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return node->IsActive() && !retired ? Scheduler::Start(std::move(routine), this) : RoutineHandle();
}

void Component::StopAllRoutines() {
  if (routines.empty()) return;
  // The list is taken out first, because stopping runs destructors that may start or stop routines
  // of this component.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallLater(float gameSeconds, Action action, std::string_view name) {
  if (!retired) Scheduler::CallLater(*this, gameSeconds, std::move(action), name);
}

bool Component::HasCall(std::string_view name) const { return Scheduler::HasCall(*this, name); }
void Component::CancelCalls(std::string_view name) { Scheduler::CancelCalls(*this, name); }

void Component::OnFrame() { wantsFrame = false; }
void Component::OnLateFrame() { wantsLateFrame = false; }

void Component::Wake() {
  if (retired || !node->IsActive()) return;
  if (!std::exchange(created, true)) Guarded([this] { OnCreate(); });
  // OnCreate may have disabled the component, deactivated the node or already woken it through a
  // nested call, so everything is checked again.
  if (live || !enabled || !node->IsActive()) return;
  live = true;
  World::Enlist(*this);
  Guarded([this] { OnEnable(); });
}

void Component::Sleep() {
  if (!std::exchange(live, false)) return;
  World::Delist(*this);
  Guarded([this] { OnDisable(); });
}

void Component::Retire() {
  // Set before the callbacks run: from here on Wake, StartRoutine and CallLater do nothing, so
  // OnDisable and OnDestroy cannot revive the component.
  if (std::exchange(retired, true)) return;
  Sleep();
  StopAllRoutines();
  if (created) Guarded([this] { OnDestroy(); });
  CancelCalls();
}

}  // namespace engine
