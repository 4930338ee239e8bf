/*
 * Copies a node with its children, components and declared fields. CopyTree first builds the whole
 * copy and records which entity stands for which; the fields follow, with Counterpart redirecting
 * the references among them. Only then is the copy attached to its parent and its activity
 * refreshed.
 */
#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

// Copies a subtree in two passes, so that every reference can find the copy of its target.
class Cloner {
 public:
  Node& Clone(const Node& original, Node& parent) {
    Node& copy = CopyTree(original);
    // Counterpart searches by bisection, so the pairs must be in order before the first field is
    // copied.
    std::sort(counterparts.begin(), counterparts.end());
    for (const auto& [from, to] : componentPairs) CopyFields(Fields::Of(*to), Fields::Of(*from), *this);
    copy.Attach(parent);
    if (copy.hasBox) copy.Relayout();
    copy.RefreshActivity();
    return copy;
  }

  // A target outside the subtree has no pair and is returned as it is, so the copy shares it with
  // the original. Null stays null.
  Entity* Counterpart(Entity* original) const {
    const auto found = std::lower_bound(counterparts.begin(), counterparts.end(), Pair(original, nullptr));
    return found != counterparts.end() && found->first == original ? found->second : original;
  }

 private:
  using Pair = std::pair<const Entity*, Entity*>;

  Node& CopyTree(const Node& original) {
    // Must come before the values below are read, so that the copy takes those of the restored
    // pose.
    if (original.poser) original.poser->RestorePose();
    Node& copy = *new Node();
    copy.name = original.name;
    copy.Tag = original.Tag;
    copy.Layer = original.Layer;
    copy.activeSelf = original.activeSelf;
    copy.local = original.local;
    copy.position = original.position;
    copy.rotation = original.rotation;
    copy.scale = original.scale;
    copy.hasBox = original.hasBox;
    copy.box = original.box;
    copy.size = original.size;
    counterparts.emplace_back(&original, &copy);

    for (const auto& component : original.components) {
      // The twin comes fresh from the factory. Routines and delayed calls of the original are not
      // carried over.
      Component& twin = copy.Add(component->factory);
      twin.enabled = component->enabled;
      counterparts.emplace_back(component.get(), &twin);
      componentPairs.emplace_back(component.get(), &twin);
    }
    copy.children.reserve(original.children.size());
    for (const Node* child : original.children) CopyTree(*child).Attach(copy);
    return copy;
  }

  std::vector<Pair> counterparts;
  std::vector<std::pair<Component*, Component*>> componentPairs;
};

Node& Node::Clone(Node* newParent) const { return Cloner().Clone(*this, newParent ? *newParent : World::Root()); }

Entity* detail::Counterpart(Entity* original, const Cloner& cloner) { return cloner.Counterpart(original); }

// Fields are matched by index alone, so both lists must come from objects of the same type that
// declare the same fields in the same order.
void CopyFields(const std::vector<Field>& to, const std::vector<Field>& from, const Cloner& cloner) {
  for (std::size_t i = 0; i < to.size(); ++i) to[i].copy(to[i].member, from[i].member, cloner);
}

}  // namespace engine
