#include "engine/input/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

Roster<Collider> colliders;
std::uint64_t lastLife = 0;

// A dynamic_cast that fails walks the class's ancestry comparing names, so the answer is kept for each class.
bool IsDrawable(const Component& component) {
  static std::unordered_map<const std::type_info*, bool> byClass;
  const auto [known, isNew] = byClass.try_emplace(&typeid(component), false);
  if (isNew) known->second = dynamic_cast<const Drawable*>(&component) != nullptr;
  return known->second;
}

// Whether `a` comes after `b` in the tree, as the drawing of one depth goes.
bool IsLaterInTree(const Node& a, const Node& b) {
  std::vector<const Node*> pathA, pathB;  // from the root
  for (const Node* node = &a; node; node = node->Parent()) pathA.insert(pathA.begin(), node);
  for (const Node* node = &b; node; node = node->Parent()) pathB.insert(pathB.begin(), node);
  const auto [atA, atB] = std::ranges::mismatch(pathA, pathB);
  if (atA == pathA.end() || atB == pathB.end()) return atB == pathB.end() && atA != pathA.end();
  return (*atA)->SiblingIndex() > (*atB)->SiblingIndex();
}

// Tags are short, and the search for contacts compares one with every beast's each frame: a library call for each
// comparison had cost more than the comparison.
bool SameTag(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

// A picture that could show, with what Drawable::InksAt works out for its test.
struct PressSearch::Picture {
  Rect WorldInk, Ink;
  Affine FromWorld;

  bool InksAt(Vec2 world) const { return WorldInk.Contains(world) && Ink.Contains(FromWorld.Apply(world)); }
};

struct PressSearch::Entry {
  Collider* Source;
  Rect Reach;  // around all its pictures: a point outside shows none of them
  std::size_t First, End;
};

PressSearch::PressSearch() {
  PlacementCache placements;
  colliders.ForEach([&](Collider& collider) {
    const std::size_t first = pictures.size();
    if (collider.ByPicture) Gather(collider.Owner(), placements.WorldTransform(collider.Owner()));
    Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t i = first; i < pictures.size(); ++i) reach = reach.Including(pictures[i].WorldInk);
    entries.push_back({&collider, reach, first, pictures.size()});
  });
}

PressSearch::~PressSearch() = default;

// The pictures at and below a node (never the root) in the order GetAllInChildren gives them. Each placement is its
// parent's times its own, as Node's and PlacementCache's are, so the bits are the same. A shadow drawn under the
// whole group shows nothing in front of the others, and a picture whose world bounds hold no point (a NaN) nowhere.
void PressSearch::Gather(const Node& node, const Affine& world) {
  for (const auto& component : node.Components()) {
    if (!IsDrawable(*component)) continue;
    const auto& picture = static_cast<const Drawable&>(*component);
    if (!picture.Enabled() || !(picture.Color.a > 0) || picture.UnderGroup) continue;
    const Rect ink = picture.InkBounds();
    const Rect worldInk = world.Apply(ink);
    if (worldInk.Min.x <= worldInk.Max.x && worldInk.Min.y <= worldInk.Max.y) {
      pictures.push_back({worldInk, ink, world.Inverse()});
    }
  }
  for (const Node* child : node.Children()) {
    if (child->ActiveSelf()) Gather(*child, world * child->LocalTransform());
  }
}

// A picture first, then the nearest depth. At one depth, of two pictures the one drawn later, and of two shapes the
// one whose middle is closest to the point.
Collider* PressSearch::At(Vec2 world, const Camera* camera) const {
  Collider* nearest = nullptr;
  std::tuple<bool, float> nearestRank;
  float nearestDistance = 0;
  for (const Entry& entry : entries) {
    Collider& collider = *entry.Source;
    const auto inks = [&](const Picture& picture) { return picture.InksAt(world); };
    const std::span own = std::span(pictures).subspan(entry.First, entry.End - entry.First);
    const bool isShown = entry.Reach.Contains(world) && std::ranges::any_of(own, inks);
    if (!isShown && !collider.Contains(world)) continue;
    const float depth = collider.Owner().Position().z;
    if (camera && !camera->Sees(collider.Owner().Layer, depth)) continue;
    const std::tuple rank(!isShown, depth);
    const float distance = Distance(world, collider.Bounds().Center());
    if (nearest && rank > nearestRank) continue;
    if (nearest && rank == nearestRank &&
        !(isShown ? IsLaterInTree(collider.Owner(), nearest->Owner()) : distance < nearestDistance)) {
      continue;
    }
    nearest = &collider;
    nearestRank = rank;
    nearestDistance = distance;
  }
  return nearest;
}

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

struct Collider::Shape : Measure {
  Collider* Source;
  std::uint64_t Life;

  // A listener may have disabled the collider since the shape was taken.
  bool IsCurrent() const { return Source->life == Life; }
  bool Overlaps(const Shape& other) const {
    if (!Area.Overlaps(other.Area)) return false;
    const float rounding = Rounding + other.Rounding;
    const Vec2 gap = glm::max(Area.Min - other.Area.Max, other.Area.Min - Area.Max) + rounding;
    return Length(glm::max(gap, Vec2(0))) <= rounding;
  }
};

// The colliders of a pass come in runs of siblings (the floor's beasts, a town block's houses), so the placement of
// one parent is enough to share, without the cost of a map. The formulas are Node's own: the same bits. It holds
// while no placement changes, as through the search for contacts.
class Collider::SiblingPlacements {
 public:
  Affine WorldTransform(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return node.WorldTransform();
    return Of(*parent, world, &Node::WorldTransform) * node.LocalTransform();
  }
  Vec3 WorldScale(const Node& node) {
    const Node* parent = node.Parent();
    if (!parent) return node.WorldScale();
    return node.LocalScale() * Of(*parent, scale, &Node::WorldScale);
  }

 private:
  // What `measure` gives for the parent, worked out once while the same parent comes again.
  template <class T>
  const T& Of(const Node& parent, std::optional<T>& known, T (Node::*measure)() const) {
    if (&parent != last) {
      last = &parent;
      world.reset();
      scale.reset();
    }
    if (!known) known = (parent.*measure)();
    return *known;
  }

  const Node* last = nullptr;
  std::optional<Affine> world;
  std::optional<Vec3> scale;
};

// The shapes that can overlap anything, by their left edges. Things move little from one frame to the next, so while
// the number of shapes stays, they are sorted by insertion from the last frame's order, which costs one pass when
// nothing has overtaken anything. No two edges compare equal, so the order is the one any sort gives.
void Collider::SortByLeft(const std::vector<Shape>& shapes, std::vector<Edge>& byLeft) {
  static std::vector<std::size_t> order;  // the last frame's, of all its shapes: those sorted, then the others
  const bool isFresh = order.size() != shapes.size();
  if (isFresh) {
    order.resize(shapes.size());
    std::iota(order.begin(), order.end(), 0);
  }
  byLeft.clear();
  for (const std::size_t i : order) {
    const Rect& area = shapes[i].Area;
    if (area.Min.x <= area.Max.x) byLeft.emplace_back(area.Min.x, i);  // a NaN overlaps nothing
  }
  if (isFresh) {
    std::ranges::sort(byLeft);
  } else {
    for (auto next = byLeft.begin(); next != byLeft.end(); ++next) {
      const Edge edge = *next;
      auto hole = next;
      for (; hole != byLeft.begin() && edge < *(hole - 1); --hole) *hole = *(hole - 1);
      *hole = edge;
    }
  }
  order.clear();
  for (const auto& [left, i] : byLeft) order.push_back(i);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!(shapes[i].Area.Min.x <= shapes[i].Area.Max.x)) order.push_back(i);
  }
}

void Collider::OnEnable() {
  colliders.Join(*this, slot);
  life = ++lastLife;
}

void Collider::OnDisable() {
  colliders.Leave(slot);
  life = 0;
  touching.clear();
}

Collider* Collider::At(Vec2 world) { return PressSearch().At(world); }

Collider* Collider::UnderPointer(Vec2 screen) {
  const std::vector<Camera*> cameras = Camera::All();
  const PressSearch search;
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (!(*camera)->Viewport.Contains(screen / kScreenSize)) continue;
    if (Collider* found = search.At(Vec2((*camera)->ScreenToWorld(screen)), *camera)) return found;
  }
  return nullptr;
}

// Bounds are taken once a frame, and only of the colliders that some listener could meet: a listener with a tag
// needs only the colliders with that tag, so the many others (shots, widgets' stand-ins) are never measured. Each
// listener then looks only at the shapes that reach its span along x, which leaves two or three of some ninety.
void Collider::FindContacts() {
  static std::vector<const std::string*> wanted;  // the listeners' tags; null for a listener that takes any
  wanted.clear();
  colliders.ForEach([](const Collider& collider) {
    if (collider.OnContact.Empty()) return;
    const std::string* tag = collider.ContactTag.empty() ? nullptr : &collider.ContactTag;
    const auto same = [&](const std::string* other) { return other == tag || (other && tag && SameTag(*other, *tag)); };
    if (std::ranges::none_of(wanted, same)) wanted.push_back(tag);
  });
  if (wanted.empty()) return;
  const bool takesAny = std::ranges::find(wanted, nullptr) != wanted.end();
  const auto isWanted = [](const Collider& collider) {
    return !collider.OnContact.Empty() ||
           std::ranges::any_of(wanted, [&](const std::string* tag) { return SameTag(*tag, collider.Owner().Tag); });
  };

  // All kept for their capacity.
  static std::vector<Shape> shapes;
  static std::vector<Edge> byLeft;
  static std::vector<float> rightmost;  // the furthest right edge up to each of byLeft
  static std::vector<std::size_t> near;
  shapes.clear();
  SiblingPlacements placements;
  colliders.ForEach([&](Collider& each) {
    if (!takesAny && !isWanted(each)) return;
    // Filled in place: a shape copied in whole from one built on the stack stalls on every copy.
    Shape& shape = shapes.emplace_back();
    shape.Source = &each;
    shape.Life = each.life;
    each.MeasureIn(placements, shape);
  });
  SortByLeft(shapes, byLeft);
  rightmost.clear();
  for (const auto& [left, i] : byLeft) {
    rightmost.push_back(std::max(rightmost.empty() ? left : rightmost.back(), shapes[i].Area.Max.x));
  }

  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& own = shapes[i];
    if (own.Source->OnContact.Empty()) continue;
    near.clear();
    // Before the first whose run of right edges reaches this shape, none does.
    auto at = std::ranges::lower_bound(rightmost, own.Area.Min.x);
    for (auto each = byLeft.begin() + (at - rightmost.begin()); each != byLeft.end(); ++each) {
      if (each->first > own.Area.Max.x) break;
      if (each->second != i && own.Overlaps(shapes[each->second])) near.push_back(each->second);
    }
    std::ranges::sort(near);  // contacts are said in the colliders' own order
    own.Source->NoticeContacts(shapes, near, own);
  }
}

void Collider::NoticeContacts(const std::vector<Shape>& shapes, const std::vector<std::size_t>& near,
                              const Shape& own) {
  static std::vector<std::uint64_t> before;  // kept for its capacity
  before.assign(touching.begin(), touching.end());
  touching.clear();
  for (const std::size_t index : near) {
    const Shape& other = shapes[index];
    if (!ContactTag.empty() && !SameTag(other.Source->Owner().Tag, ContactTag)) continue;
    if (!own.IsCurrent() || !other.IsCurrent()) continue;
    touching.push_back(other.Life);
    if (std::ranges::count(before, other.Life) == 0) Guarded([&] { OnContact(*other.Source); });
  }
}

void Collider::Declare(Fields& fields) { FIELDS(Offset, ByPicture, ContactTag); }

Rect BoxCollider::Bounds() const { return Owner().WorldTransform().Apply(Rect::Around(Offset, Size)); }

bool BoxCollider::Contains(Vec2 world) const {
  const Affine toWorld = Owner().WorldTransform();
  const Rect box = Rect::Around(Offset, Size);
  // The first test is for a collapsed node, whose inverse maps every point into the box.
  return toWorld.Apply(box).Contains(world) && box.Contains(toWorld.Inverse().Apply(world));
}

void BoxCollider::MeasureIn(SiblingPlacements& placements, Measure& into) const {
  into.Area = placements.WorldTransform(Owner()).Apply(Rect::Around(Offset, Size));
  into.Rounding = 0;
}

void BoxCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  FIELDS(Size);
}

float CircleCollider::RadiusAt(Vec3 worldScale) const {
  return Radius * std::max(std::abs(worldScale.x), std::abs(worldScale.y));
}

float CircleCollider::CornerRadius() const { return RadiusAt(Owner().WorldScale()); }

void CircleCollider::MeasureIn(SiblingPlacements& placements, Measure& into) const {
  const float radius = RadiusAt(placements.WorldScale(Owner()));
  into.Area = Rect::Around(placements.WorldTransform(Owner()).Apply(Offset), Vec2(2 * radius));
  into.Rounding = radius;
}

Rect CircleCollider::Bounds() const {
  return Rect::Around(Owner().WorldTransform().Apply(Offset), Vec2(2 * CornerRadius()));
}

bool CircleCollider::Contains(Vec2 world) const {
  return Distance(world, Owner().WorldTransform().Apply(Offset)) <= CornerRadius();
}

void CircleCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  FIELDS(Radius);
}

}  // namespace engine
