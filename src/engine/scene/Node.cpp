/*
 * Keeps the scene tree consistent: the links between parents and children, the activity of each
 * node and the count of shown components in each subtree. Attach and Detach carry a node's count
 * into and out of every ancestor, so a move between parents leaves the totals right. Activity
 * changes in two passes: MarkActivity sets the flags of a subtree, then NotifyActivity tells the
 * components, using notifiedActive to know which nodes have heard.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& node = *new Node();
  node.name = std::move(name);
  node.Attach(parent ? *parent : World::Root());
  node.Layer = node.parent->Layer;
  // activeSelf starts true, so the parent's activity is the node's own. With no components yet
  // there is nobody to tell, hence both flags at once.
  node.active = node.notifiedActive = node.parent->active;
  return node;
}

Node::~Node() {
  // Catches components that destruction callbacks added.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Retire();
  while (!components.empty()) {
    // The component leaves the list before its destructor runs, so the list never holds a
    // half-destroyed one.
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
  for (Node* child : std::exchange(children, {})) delete child;
}

void Node::Destroy(float delay) { World::Condemn(*this, delay); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Node::SetLayerOfTree(int layer) {
  Layer = layer;
  for (Node* child : children) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool value) {
  if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

// The flags of the whole subtree change first, so that every callback sees the final state.
void Node::RefreshActivity() {
  const bool value = activeSelf && parent->active;
  if (value == active) return;
  MarkActivity(value);
  NotifyActivity();
}

void Node::MarkActivity(bool value) {
  active = value;
  for (Node* child : children) {
    // A child switched off itself is inactive already and stays so whatever its ancestors do, and
    // so does all below it.
    if (child->activeSelf) child->MarkActivity(value);
  }
}

// A callback may switch nodes again or move them, so each step looks afresh at what is still to be told.
void Node::NotifyActivity() {
  // Set before the callbacks, so that a nested switch back sees a difference and notifies this
  // node again.
  notifiedActive = active;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (active) {
      component.Wake();
    } else {
      component.StopAllRoutines();
      component.Sleep();
    }
  }
  for (std::size_t i = 0; i < children.size();) {
    Node* child = children[i];
    if (child->notifiedActive != child->active) child->NotifyActivity();
    // If a callback changed the list, the scan restarts at 0; children already told are skipped by
    // their flags. With A, B, C and B moving away at i = 1, C now stands there, so A is passed
    // over and C is still reached.
    i = i < children.size() && children[i] == child ? i + 1 : 0;
  }
}

// A node without a parent of its own is the root or the shelf, which callers are not to see.
Node* Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::Attach(Node& newParent) {
  parent = &newParent;
  parent->children.push_back(this);
  if (shownInTree != 0) parent->CountShown(shownInTree);
}

void Node::Detach() {
  if (!parent) return;
  Node& former = *std::exchange(parent, nullptr);
  std::erase(former.children, this);
  if (shownInTree != 0) former.CountShown(-shownInTree);
}

void Node::CountShown(int change) {
  for (Node* node = this; node; node = node->parent) node->shownInTree += change;
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& target = newParent ? *newParent : World::Root();
  if (&target == parent) return;
  // IsUnder also holds for the node itself, so this rules out every cycle, which would make the
  // walks up the tree endless.
  if (target.IsUnder(*this)) Fail("cannot put " + Path() + " under itself");

  // Measured before Detach, since these walk the old ancestors.
  const Vec3 worldPosition = Position(), worldScale = WorldScale();
  const float worldRotation = Rotation();
  const Vec2 formerSize = size;
  Detach();
  Attach(target);
  if (hasBox) Relayout();
  if (keep == Keep::World) {
    const Vec3 outer = target.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under an outer scale of 2 becomes a local 3. On an axis where the outer
      // scale is 0 no local value can restore it, so the old one stays.
      if (outer[axis] != 0) scale[axis] = worldScale[axis] / outer[axis];
    }
    if (hasBox) SetSize(formerSize);
    // The loop above wrote scale without rebuilding the local transform; SetRotation does that.
    // Position comes last because SetSize lays the box out again and so moves the node.
    SetRotation(worldRotation);
    SetPosition(worldPosition);
  }
  RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

int Node::SiblingIndex() const {
  return static_cast<int>(std::find(parent->children.begin(), parent->children.end(), this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C, and
  // moving it to 9 gives B, C, A.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size())); }

Node* Node::FindChild(std::string_view childName) const {
  for (Node* child : children) {
    if (child->name == childName) return child;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
  for (Node* child : children) {
    if (child->name == descendantName) return child;
    if (Node* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

Component& Node::Add(Component::Factory factory) {
  Component& component = *components.emplace_back(factory());
  component.node = this;
  component.factory = factory;
  if (component.isShown) {
    ++shownHere;
    CountShown(1);
  }
  component.Wake();
  return component;
}

void Node::FailOnMissing(const std::type_info& type) const { Fail(Path() + " has no component " + type.name()); }

bool Node::Send(std::string_view message, std::string_view argument) {
  bool received = false;
  // No short circuit: every component gets the message, even after one has received it. The size
  // is read anew for components added meanwhile.
  for (std::size_t i = 0; i < components.size(); ++i) received |= Fields::Deliver(*components[i], message, argument);
  return received;
}

bool Node::SendUpwards(std::string_view message, std::string_view argument) {
  return Send(message, argument) || (parent && parent->SendUpwards(message, argument));
}

}  // namespace engine
