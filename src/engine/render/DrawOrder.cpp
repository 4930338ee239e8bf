#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// What the order looks for in a component. A dynamic_cast that fails walks the class's ancestry comparing names, and
// the tree is walked every frame with thousands of components in it, so the answer is kept for each class.
constexpr unsigned kDrawable = 1, kWidget = 2, kSortingGroup = 4, kCanvas = 8, kClipper = 16;

template <class T>
bool Is(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

unsigned RolesOf(const Component& component) {
  // A map's lookup divides by its bucket count; the few classes of a tree mostly find their answer in a small table
  // in front of it, one place for each class that the map then never sees again.
  struct Known {
    const std::type_info* Class = nullptr;
    unsigned Roles = 0;
  };
  static std::array<Known, 128> recent;
  static std::unordered_map<const std::type_info*, unsigned> byClass;
  const std::type_info* type = &typeid(component);
  Known& slot = recent[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % recent.size()];
  if (slot.Class == type) return slot.Roles;
  const auto [known, isNew] = byClass.try_emplace(type, 0);
  if (isNew) {
    known->second = (Is<Drawable>(component) ? kDrawable : 0) | (Is<Graphic>(component) ? kWidget : 0) |
                    (Is<SortingGroup>(component) ? kSortingGroup : 0) | (Is<Canvas>(component) ? kCanvas : 0) |
                    (Is<Clipper>(component) ? kClipper : 0);
  }
  slot = {type, known->second};
  return known->second;
}

// A number whose unsigned order is the signed order of `value`.
std::uint32_t Ordered(int value) { return std::uint32_t(value) ^ 0x80000000u; }

// A number whose unsigned order is the order of `value`, which is not NaN; both zeros are the same.
std::uint32_t Ordered(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

std::uint64_t Pair(std::uint32_t high, std::uint32_t low) { return std::uint64_t(high) << 32 | low; }

}  // namespace

int DrawOrder::Member::Group() const { return int(std::uint32_t(Place >> 32) ^ 0x80000000u); }

bool DrawOrder::Entry::IsSeenBy(const Camera* camera) const {
  if (Host && (IsWidget || !Host->GetCamera())) return Host->GetCamera() == camera;
  return camera && camera->Sees(Layer, World.Origin.z);
}

void DrawOrder::Entry::Draw(DrawList& list, const Rect& viewport) const {
  list.Clip = Clip ? viewport.Intersection(list.WorldToPixels.Apply(*Clip)) : viewport;
  Guarded([&] {
    if ((list.WorldToPixels * World).Apply(Item->LocalBounds()).Overlaps(list.Clip)) Item->Draw(list, World);
  });
}

const std::vector<DrawOrder::Entry>& DrawOrder::Collect(const Node& root) {
  found.clear();
  members.clear();
  sorted.clear();
  Visit(root, {root.Parent() ? root.Parent()->WorldTransform() : Affine()});
  std::ranges::sort(members, [](const Member& a, const Member& b) {
    if (a.Place != b.Place) return a.Place < b.Place;
    return a.Rank != b.Rank ? a.Rank < b.Rank : a.Sequence < b.Sequence;
  });
  Emit(-1);
  return sorted;
}

void DrawOrder::Visit(const Node& node, Scope scope) {
  scope.World = scope.World * node.LocalTransform();
  // Each component's roles are looked up once, both for what the node sets up and for what it draws. The children
  // are visited only after the node's own entries, so that they may reuse the list.
  const auto& components = node.Components();
  const auto& children = node.Children();
  // The walk waits mostly on memory. The children's lines are asked for first, to arrive while this node's own
  // entries are made, and its components all at once rather than one after the other.
  for (const Node* child : children) child->Prefetch();
  roles.clear();
  // A node with nothing that the order looks for is not asked about its components, which are often many.
  if (node.ShownHere() > 0) {
    for (const auto& component : components) __builtin_prefetch(component.get());
    for (const auto& component : components) roles.push_back(RolesOf(*component));
    Enter(node, scope);
  }
  for (std::size_t i = 0; i < roles.size(); ++i) {
    // The roles first: a component's flags lie on another cache line than the pointer to its class.
    const unsigned role = roles[i];
    if (!(role & kDrawable) || !components[i]->Enabled()) continue;
    auto* drawable = static_cast<Drawable*>(components[i].get());
    if (!(drawable->Color.a > 0)) continue;
    const bool isWidget = scope.Host && (role & kWidget);
    if (drawable->UnderGroup && scope.Group >= 0) {
      EnlistBefore(members[scope.Group], int(found.size()));
    } else if (!isWidget) {
      Enlist(scope.Group, drawable->Sorting, drawable->Order, scope.World.Origin.z, int(found.size()));
    } else if (!scope.HidesWidgets) {
      Enlist(scope.CanvasGroup, SortLayer::Default, 0, 0, int(found.size()));
    }
    // Filled in place: a whole entry built first and then copied is read back before its pieces are written.
    Entry& entry = found.emplace_back();
    entry.Item = drawable;
    entry.World = scope.World;
    entry.Clip = scope.Clip;
    entry.Host = scope.Host;
    entry.IsWidget = isWidget;
    entry.Layer = node.Layer;
  }
  for (const Node* child : children) {
    if (child->ActiveSelf() && child->ShownInTree() > 0) child->PrefetchLists();
  }
  // A subtree with nothing that could be drawn, nor sort, clip or host, is passed over: it would add nothing.
  for (const Node* child : children) {
    if (child->ActiveSelf() && child->ShownInTree() > 0) Visit(*child, scope);
  }
}

// The node's first component in that role, as Node::Get finds it, from the roles Visit found.
template <class T>
T* DrawOrder::First(const Node& node, unsigned role) const {
  for (std::size_t i = 0; i < roles.size(); ++i) {
    if (roles[i] & role) return static_cast<T*>(node.Components()[i].get());
  }
  return nullptr;
}

void DrawOrder::Enter(const Node& node, Scope& scope) {
  unsigned any = 0;
  for (const unsigned role : roles) any |= role;
  if (!(any & (kSortingGroup | kCanvas | kClipper))) return;
  const float depth = scope.World.Origin.z;
  if (const auto* group = First<SortingGroup>(node, kSortingGroup); group && group->Enabled()) {
    scope.Group = Enlist(scope.Group, group->Sorting, group->Order, depth);
  }
  if (const auto* canvas = First<Canvas>(node, kCanvas)) {
    scope.CanvasGroup = Enlist(scope.Group, canvas->Sorting, canvas->Order, depth);
    scope.HidesWidgets |= !canvas->Enabled();
    if (!scope.Host) scope.Host = canvas;
  }
  if (const auto* clipper = node.HasBox() ? First<Clipper>(node, kClipper) : nullptr; clipper && clipper->Enabled()) {
    const Rect area = scope.World.Apply(node.LocalRect());
    scope.Clip = scope.Clip ? scope.Clip->Intersection(area) : area;
  }
}

int DrawOrder::Enlist(int group, SortLayer layer, int order, float depth, int entryIndex) {
  const float nearness = std::isnan(depth) ? -0.0f : -depth;
  return Enlist(Pair(Ordered(group), Ordered(int(layer))), Pair(Ordered(order), Ordered(nearness)), entryIndex);
}

// A member beside `group`, with its layer and order, drawn before anything at any depth there.
void DrawOrder::EnlistBefore(Member group, int entryIndex) {
  Enlist(group.Place, Pair(std::uint32_t(group.Rank >> 32), Ordered(-INFINITY)), entryIndex);
}

// Filled in place, as entries are.
int DrawOrder::Enlist(std::uint64_t place, std::uint64_t rank, int entryIndex) {
  const int sequence = int(members.size());
  Member& member = members.emplace_back();
  member.Place = place;
  member.Rank = rank;
  member.Sequence = sequence;
  member.EntryIndex = entryIndex;
  return sequence;
}

void DrawOrder::Emit(int group) {
  auto member = std::ranges::lower_bound(members, Ordered(group), {}, [](const Member& m) { return m.Place >> 32; });
  for (; member != members.end() && member->Group() == group; ++member) {
    if (member->EntryIndex < 0) {
      Emit(member->Sequence);
    } else {
      sorted.push_back(found[member->EntryIndex]);
    }
  }
}

}  // namespace engine
