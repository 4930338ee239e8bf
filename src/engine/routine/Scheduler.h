#pragma once

#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Resumes routines in the order they were started, then runs the delayed calls that are due.
class Scheduler {
 public:
  static RoutineHandle Start(Routine routine, Component* owner);

  static void CallLater(Component& owner, float gameSeconds, Action action, std::string_view name);
  static bool HasCall(const Component& owner, std::string_view name);
  static void CancelCalls(Component& owner, std::string_view name);

  static void Step();
  static void Clear();
};

}  // namespace engine
