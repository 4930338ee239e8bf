#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Fields;
class Node;

// A piece of behaviour on a node. It has a default constructor, which must not touch the scene.
class Component : public Entity {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  Node& Owner() const { return *node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return live; }

  // Removes this component alone, at the end of the frame. Owner().Destroy() removes the whole node.
  void DestroyComponent();

  // The routine ends for good when the node is deactivated or the component destroyed (not when it is merely
  // disabled). On an inactive node nothing starts, and the handle is not running.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls run on game time, survive deactivation and die with the component. A name must be a literal.
  void CallLater(float gameSeconds, Action action, std::string_view name = {});
  bool HasCall(std::string_view name) const;
  void CancelCalls(std::string_view name = {});  // all of them when no name is given

  // Lists what content sets and clones copy, and the messages received; see Fields.h.
  // An override calls its base class's first.
  virtual void Declare(Fields&) {}
  // What its template lacks (a marker, a child, an animation event), one reason each. The bake fails on any.
  virtual std::vector<std::string> Gaps() const { return {}; }

 protected:
  // For the classes that the draw order looks for (pictures, sorting groups, canvases, clippers). The tree counts
  // them, so that drawing passes over the nodes and subtrees that hold none.
  struct Shown {};
  Component() = default;
  explicit Component(Shown) : isShown(true) {}

  // Once, when the node is first active, even if the component is disabled. It may deactivate the node.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

 private:
  // Overriding either is what asks for it; these defaults take the component off the frame's list.
  virtual void OnFrame();
  virtual void OnLateFrame();

  friend class Node;
  friend class World;
  friend class Scheduler;
  friend class Cloner;

  void Wake();
  void Sleep();
  void Retire();

  Node* node = nullptr;
  Factory factory = nullptr;
  std::vector<RoutineHandle> routines;
  int pendingCalls = 0;
  int frameSlot = -1, lateSlot = -1;
  bool enabled = true, live = false, created = false, started = false, retired = false;
  bool wantsFrame = true, wantsLateFrame = true;
  bool isShown = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace engine
