/*
 * Runs the frame's phases over lists that components and nodes put themselves on. A new component
 * waits in unstarted until RunStarts marks it started and enlists it again, this time in the frame
 * lists it wants. Destruction is only queued by Condemn and carried out by RunDestruction, nodes
 * before components. The queues hold weak references, so an entry whose target went earlier reads
 * as null and is passed over.
 */
#include "engine/scene/World.h"

#include "engine/core/Errors.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Condemned {
  Ref<Node> node;
  double time;
};

Node* root = nullptr;
Node* shelf = nullptr;
std::vector<Ref<Component>> unstarted, condemnedComponents;
std::vector<Condemned> condemnedNodes;
Roster<Component> frameList, lateList;

}  // namespace

Node& World::Root() {
  if (!root) {
    root = new Node();
    // Set by hand, as the root has no parent to take its activity from; every other node's
    // activity derives from it or from the inactive shelf.
    root->active = root->notifiedActive = true;
  }
  return *root;
}

Node& World::Shelf() {
  if (!shelf) shelf = new Node();
  return *shelf;
}

void World::Enlist(Component& component) {
  if (!component.started) return unstarted.push_back(&component);
  if (component.wantsFrame) frameList.Join(component, component.frameSlot);
  if (component.wantsLateFrame) lateList.Join(component, component.lateSlot);
}

void World::Delist(Component& component) {
  frameList.Leave(component.frameSlot);
  lateList.Leave(component.lateSlot);
}

void World::RunStarts() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // A component may be queued twice before it starts; the exchange lets OnStart run only once.
    if (!component || !component->live || std::exchange(component->started, true)) continue;
    // Enlisted before OnStart, so that a Delist during OnStart is not undone afterwards.
    Enlist(*component);
    Guarded([component] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::RunFrames() {
  frameList.ForEach([](Component& component) {
    Guarded([&] { component.OnFrame(); });
    if (!component.wantsFrame) frameList.Leave(component.frameSlot);
  });
}

void World::RunLateFrames() {
  lateList.ForEach([](Component& component) {
    Guarded([&] { component.OnLateFrame(); });
    if (!component.wantsLateFrame) lateList.Leave(component.lateSlot);
  });
}

// Stored as a moment, not a countdown: a delay of 2 at time 10 falls due at 12.
void World::Condemn(Node& node, float delay) { condemnedNodes.push_back({&node, Time::Now() + delay}); }
void World::Condemn(Component& component) { condemnedComponents.push_back(&component); }

void World::RunDestruction() {
  // By index: a destruction callback may condemn more.
  for (std::size_t i = 0; i < condemnedNodes.size(); ++i) {
    // A copy, because a callback that condemns another node may reallocate the vector.
    const Condemned entry = condemnedNodes[i];
    if (entry.node && entry.time <= Time::Now()) DestroyNow(*entry.node);
  }
  std::erase_if(condemnedNodes, [](const Condemned& entry) { return !entry.node; });

  for (std::size_t i = 0; i < condemnedComponents.size(); ++i) {
    Component* component = condemnedComponents[i];
    if (!component) continue;
    component->Retire();
    Node& node = *component->node;
    // Read now, since the erase below destroys the component.
    const bool isShown = component->isShown;
    if (std::erase_if(node.components, [=](const auto& owned) { return owned.get() == component; }) && isShown) {
      --node.shownHere;
      node.CountShown(-1);
    }
  }
  condemnedComponents.clear();
}

// Every callback of the subtree runs while all of it is still there.
void World::DestroyNow(Node& node) {
  // Only the flags change here; Retire then tells the components, while Detach afterwards takes
  // the subtree's shown count off the ancestors.
  node.MarkActivity(false);
  Retire(node);
  node.Detach();
  delete &node;
}

void World::Retire(Node& node) {
  for (std::size_t i = 0; i < node.components.size(); ++i) node.components[i]->Retire();
  for (Node* child : std::vector(node.children)) {
    // Skips a child that an earlier callback has moved to another parent.
    if (child->parent == &node) Retire(*child);
  }
}

void World::Clear() {
  for (Node** top : {&root, &shelf}) {
    // The pointer is reset only afterwards, so a callback asking for Root() gets the old tree
    // rather than a new one.
    if (*top) DestroyNow(**top);
    *top = nullptr;
  }
  unstarted.clear();
  condemnedComponents.clear();
  condemnedNodes.clear();
}

}  // namespace engine
