#include "engine/ui/WidgetPicker.h"

#include <algorithm>
#include <limits>
#include <tuple>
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
      if (!node.HasBox() || node.Get<Canvas>() != canvas || IsInsideCanvas(node)) continue;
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
      if (outer->HasBox() && outer->Get<Canvas>()) return true;
    }
    return false;
  }

  void Enter(Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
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
    if (const Canvas* canvas = node.Get<Canvas>()) {
      if (!canvas->Enabled()) return;
      const int cameraOrder = scope.Eye ? scope.Eye->Order : std::numeric_limits<int>::max();
      scope.CanvasRank = {cameraOrder, canvas->Sorting, canvas->Order, -depth, ++canvasCount};
    }
    if (const Raycaster* raycaster = node.Get<Raycaster>()) scope.IsRaycast = raycaster->Enabled();

    if (node.HasBox() && !Covers(node, scope)) {
      if (const Clipper* clipper = node.Get<Clipper>(); clipper && clipper->Enabled()) return;
    } else if (node.HasBox() && scope.IsRaycast && (!best || scope.CanvasRank >= bestRank) && CatchesFinger(node)) {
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

bool CatchesFinger(const Node& node) {
  if (const Graphic* graphic = node.Get<Graphic>()) {
    return graphic->Enabled() && (graphic->Touchable || node.Get<Control>());
  }
  for (const auto& component : node.Components()) {
    if (const auto* control = dynamic_cast<const Control*>(component.get()); control && control->IsSolid()) return true;
  }
  return false;
}

}  // namespace engine
