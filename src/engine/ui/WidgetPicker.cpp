#include "engine/ui/WidgetPicker.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// What a class of component is to the picker. A dynamic_cast that fails compares names all up the class's ancestry,
// and a pick asks it of every component of every widget in sight, so the answer is kept for each class.
constexpr unsigned kCanvas = 1, kRaycaster = 2, kClipper = 4, kGraphic = 8, kControl = 16;

unsigned KindOf(const Component& component) {
  static std::unordered_map<const std::type_info*, unsigned> byClass;
  const auto [known, isNew] = byClass.try_emplace(&typeid(component), 0);
  if (isNew) {
    const Component* c = &component;
    known->second = (dynamic_cast<const Canvas*>(c) ? kCanvas : 0) |
                    (dynamic_cast<const Raycaster*>(c) ? kRaycaster : 0) |
                    (dynamic_cast<const Clipper*>(c) ? kClipper : 0) |
                    (dynamic_cast<const Graphic*>(c) ? kGraphic : 0) | (dynamic_cast<const Control*>(c) ? kControl : 0);
  }
  return known->second;
}

// The first component of the node of that kind, as Node::Get gives it.
template <class T>
T* Find(const Node& node, unsigned kind) {
  for (const auto& component : node.Components()) {
    if (KindOf(*component) & kind) return static_cast<T*>(component.get());
  }
  return nullptr;
}

// All the kinds of the node's components.
unsigned KindsOf(const Node& node) {
  unsigned kinds = 0;
  for (const auto& component : node.Components()) kinds |= KindOf(*component);
  return kinds;
}

bool CatchesFinger(const Node& node, unsigned kinds) {
  if (kinds & kGraphic) {
    const Graphic& graphic = *Find<Graphic>(node, kGraphic);
    return graphic.Enabled() && (graphic.Touchable || kinds & kControl);
  }
  if (!(kinds & kControl)) return false;
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return KindOf(*component) & kControl && static_cast<const Control&>(*component).IsSolid();
  });
}

// Back to front, as canvases are drawn: camera, layer, order, nearness, place in the tree.
using Rank = std::tuple<int, SortLayer, int, float, int>;

class Picker {
 public:
  explicit Picker(Vec2 screen) : screen(screen) {}

  Node* Pick() {
    for (Node* host : Hosts()) Enter(*host);
    return best;
  }

 private:
  struct Scope {
    const Camera* Eye;
    Vec2 Finger;  // in the world
    Affine World;
    Rank CanvasRank;
    bool IsRaycast = false;
  };

  // The outermost canvases, in the order of a walk down the tree: those that a walk from the root would meet first
  // on its way down. The walk itself cost more than the rest of a pick, for a pointer that moves every frame.
  static std::vector<Node*> Hosts() {
    std::vector<std::pair<std::vector<int>, Node*>> hosts;  // the way down from the root, by sibling index
    for (const Canvas* canvas : Canvas::AllEnabled()) {
      Node& node = canvas->Owner();
      if (!node.HasBox() || Find<Canvas>(node, kCanvas) != canvas || IsInsideCanvas(node)) continue;
      std::vector<int> way;
      for (const Node* step = &node; step; step = step->Parent()) way.push_back(step->SiblingIndex());
      std::ranges::reverse(way);
      hosts.emplace_back(std::move(way), &node);
    }
    std::ranges::sort(hosts);
    std::vector<Node*> nodes;
    for (const auto& [way, node] : hosts) nodes.push_back(node);
    return nodes;
  }

  // Below a canvas of its own, enabled or not, a canvas is reached from that one or not at all.
  static bool IsInsideCanvas(const Node& node) {
    for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
      if (outer->HasBox() && Find<Canvas>(*outer, kCanvas)) return true;
    }
    return false;
  }

  void Enter(Node& node) {
    const Canvas* canvas = Find<Canvas>(node, kCanvas);
    const Camera* eye = canvas->GetCamera();
    if (eye && !(eye->IsActiveAndEnabled() && eye->Viewport.Contains(screen / kScreenSize))) return;
    const Raycaster* raycaster = node.GetInParents<Raycaster>();
    Visit(node, {.Eye = eye,
                 .Finger = eye ? Vec2(eye->ScreenToWorld(screen)) : screen,
                 .World = node.Parent() ? node.Parent()->WorldTransform() : Affine(),
                 .IsRaycast = raycaster && raycaster->Enabled()});
  }

  void Visit(Node& node, Scope scope) {
    scope.World = scope.World * node.LocalTransform();
    const float depth = scope.World.Origin.z;
    const unsigned kinds = KindsOf(node);
    if (const Canvas* canvas = kinds & kCanvas ? Find<Canvas>(node, kCanvas) : nullptr) {
      if (!canvas->Enabled()) return;
      const int cameraOrder = scope.Eye ? scope.Eye->Order : std::numeric_limits<int>::max();
      scope.CanvasRank = {cameraOrder, canvas->Sorting, canvas->Order, -depth, ++canvasCount};
    }
    if (kinds & kRaycaster) scope.IsRaycast = Find<Raycaster>(node, kRaycaster)->Enabled();

    if (node.HasBox() && !Covers(node, scope)) {
      if (kinds & kClipper && Find<Clipper>(node, kClipper)->Enabled()) return;
    } else if (node.HasBox() && scope.IsRaycast && (!best || scope.CanvasRank >= bestRank) &&
               CatchesFinger(node, kinds)) {
      best = &node;
      bestRank = scope.CanvasRank;
    }
    for (Node* child : node.Children()) {
      if (child->ActiveSelf()) Visit(*child, scope);
    }
  }

  static bool Covers(const Node& node, const Scope& scope) {
    const Rect area = scope.World.Apply(node.LocalRect());
    return area.Width() > 0 && area.Height() > 0 && area.Contains(scope.Finger) &&
           node.LocalRect().Contains(scope.World.Inverse().Apply(scope.Finger));
  }

  Vec2 screen;
  Node* best = nullptr;
  Rank bestRank;
  int canvasCount = 0;
};

}  // namespace

Node* PickWidget(Vec2 screen) { return Picker(screen).Pick(); }

bool CatchesFinger(const Node& node) { return CatchesFinger(node, KindsOf(node)); }

}  // namespace engine
