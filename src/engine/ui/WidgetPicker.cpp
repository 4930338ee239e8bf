#include "engine/ui/WidgetPicker.h"

#include <limits>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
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
    FindHosts(World::Root());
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

  void FindHosts(Node& node) {
    const Canvas* canvas = node.HasBox() ? node.Get<Canvas>() : nullptr;
    if (!canvas) {
      for (Node* child : node.Children()) {
        if (child->ActiveSelf()) FindHosts(*child);
      }
      return;
    }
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
