#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Which placement a node keeps when it gets a new parent.
enum class Keep { World, Local };

// Whether a search also enters inactive nodes. The node it starts from always counts.
enum class Search { ActiveOnly, All };

// Moves nodes lazily: it is asked for its pose only when one of them is read or drawn.
class Poser {
 public:
  virtual void Pose() = 0;
  virtual void RestorePose() = 0;  // back to the authored pose, for cloning
  bool poseIsStale = false;

 protected:
  ~Poser() = default;
};

// One object of the scene tree: a placement, components and children. The tree owns it; hold it by Ref<Node>.
class Node final : public Entity {
 public:
  // A new, empty, active node; at the top of the scene when `parent` is null.
  static Node& Create(std::string name, Node* parent = nullptr);

  // A deep copy under `parent`, with this node's name, own activity and local placement. References into the
  // subtree follow the copy. Only declared fields are copied. An active copy is created and enabled before this
  // returns.
  Node& Clone(Node* parent = nullptr) const;

  // Takes effect at the end of the frame, or of the frame in which the delay (game time) runs out.
  void Destroy(float delay = 0);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string Path() const;
  std::string Tag;
  int Layer = 0;  // 0 to 31, for the cameras' masks
  void SetLayerOfTree(int layer);

  // Activity
  bool ActiveSelf() const { return activeSelf; }
  bool IsActive() const { return active; }  // itself and all its ancestors; never true in a template
  void SetActive(bool value);

  // The tree
  Node* Parent() const;
  const std::vector<Node*>& Children() const { return children; }  // copy it if the loop re-parents or adds
  void SetParent(Node* newParent, Keep keep = Keep::World);
  bool IsUnder(const Node& ancestor) const;  // true for the node itself
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Node* FindChild(std::string_view childName) const;
  Node* FindDescendant(std::string_view descendantName) const;  // depth first, inactive ones too

  // Placement. Rotation is about z, in degrees, counter-clockwise.
  Vec3 LocalPosition() const { return Settled().position; }
  float LocalRotation() const { return Settled().rotation; }
  Vec3 LocalScale() const { return Settled().scale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
  Vec3 Position() const;
  void SetPosition(Vec3 value);
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec3 WorldScale() const;
  const Affine& LocalTransform() const { return Settled().local; }
  Affine WorldTransform() const;

  // The rectangle of a widget: anchors are fractions of the parent's rectangle, the size delta is added to the
  // span between them, and the anchored position leads from them to the pivot. Any setter gives a node a box.
  struct Box {
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f}, Pivot{0.5f}, AnchoredPosition{}, SizeDelta{};
  };
  bool HasBox() const { return hasBox; }
  const Box& GetBox() const { return Settled().box; }
  void SetBox(const Box& value);
  Vec2 AnchorMin() const { return box.AnchorMin; }
  Vec2 AnchorMax() const { return box.AnchorMax; }
  Vec2 AnchoredPosition() const { return GetBox().AnchoredPosition; }
  Vec2 SizeDelta() const { return box.SizeDelta; }
  Vec2 OffsetMin() const;  // of the lower left corner from its anchor
  Vec2 OffsetMax() const;
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetPivot(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetSize(Vec2 value);
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  Vec2 Size() const { return size; }
  Rect LocalRect() const { return {-box.Pivot * size, (Vec2(1) - box.Pivot) * size}; }
  Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

  // Components. Get... gives null when there is none; Require fails.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // On an active node the component is created and enabled before this returns.
  Component& Add(Component::Factory factory);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) FailOnMissing(typeid(T));
    return *match;
  }
  template <class T>
  T* GetInParents() const {  // this node first
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {  // this node first, then depth first
    T* match = Get<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child) {
      if ((*child)->activeSelf || search == Search::All) match = (*child)->GetInChildren<T>(search);
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    Collect(search, matches);
    return matches;
  }

  // Messages by name, for what content names (animation events); see Fields::On. True if anything received it.
  bool Send(std::string_view message, std::string_view argument = {});
  bool SendUpwards(std::string_view message, std::string_view argument = {});  // to the nearest node that receives it

  // How many of the components that drawing looks for (see Component::Shown) are on this node, and in its whole
  // subtree, active or not.
  int ShownHere() const { return shownHere; }
  int ShownInTree() const { return shownInTree; }

  // Asks the processor for what a walk of the tree reads of this node, ahead of the walk reaching it: the walk's
  // misses then overlap rather than wait on one another.
  void Prefetch() const {
    __builtin_prefetch(&Layer);  // to the end of `local`, less than a line apart
    __builtin_prefetch(&components);
    __builtin_prefetch(reinterpret_cast<const char*>(&local + 1) - 1);
  }
  // The same for the lists that the walk reads first on reaching the node, once its own line is at hand.
  void PrefetchLists() const {
    if (!components.empty()) __builtin_prefetch(components.data());
    if (!children.empty()) __builtin_prefetch(children.data());
  }

  void SetPoser(Poser* value) { poser = value; }
  Poser* GetPoser() const { return poser; }

 private:
  friend class World;
  friend class Component;
  friend class Cloner;
  friend class PlacementCache;

  Node() = default;
  ~Node() override;

  template <class T>
  void Collect(Search search, std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const Node* child : children) {
      if (child->activeSelf || search == Search::All) child->Collect(search, matches);
    }
  }
  const Node& Settled() const {
    if (poser && poser->poseIsStale) poser->Pose();
    return *this;
  }
  [[noreturn]] void FailOnMissing(const std::type_info& type) const;
  void Attach(Node& newParent);
  void Detach();
  void CountShown(int change);  // in this node's subtree, and so in each of its ancestors'

  void RefreshActivity();
  void MarkActivity(bool value);
  void NotifyActivity();
  void Relayout();
  Vec2 AnchorPoint() const;

  // What a walk of the tree reads at every node comes first, right after the layer, to share few cache lines.
  bool hasBox = false, activeSelf = true, active = false, notifiedActive = false;
  int shownHere = 0, shownInTree = 0;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  Poser* poser = nullptr;
  Affine local;
  Vec3 position{}, scale{1};
  float rotation = 0;
  Box box;
  Vec2 size{};
  std::string name;
};

// World placements of many nodes at once, each shared ancestor worked out only once, to the same bits as Node's own.
// It holds while no placement changes, as through a pass that only measures, such as the search for contacts.
class PlacementCache {
 public:
  Affine WorldTransform(const Node& node);
  Vec3 WorldScale(const Node& node);
  void Clear() { known.clear(); }

 private:
  struct Known {
    Affine world;
    Vec3 scale{};
    bool hasWorld = false, hasScale = false;
  };
  std::unordered_map<const Node*, Known> known;  // only of nodes that have children measured
};

// A copy of the component's whole node; gives the copy of that component.
template <class T>
T& CloneOf(const T& component, Node* parent = nullptr) {
  return component.Owner().Clone(parent).template Require<T>();
}

}  // namespace engine
