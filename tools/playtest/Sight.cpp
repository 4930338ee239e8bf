/*
 * Finds nodes by path and works out what a player could see, touch and read of them. FindActive
 * narrows a path to active nodes, VisibleArea cuts a node's bounds down to what clippers and
 * cameras let through, and TouchPoint tries points in that area until one reaches the node. The
 * Require functions search again only to explain a failure, and DescribeScreen joins the same
 * tests into a listing. Nothing is kept between calls, so an answer holds only until the scene
 * changes.
 */
#include "playtest/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/Errors.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"
#include "playtest/Script.h"

namespace playtest {

using namespace engine;

namespace {

// Where a finger is tried along each side of an area, the middle first.
constexpr std::array kTouchFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

// Goes depth first, a parent before its children, and leaves out everything below an inactive
// node. The top itself is not visited, so a caller that wants it must take it separately.
template <class Visit>
void ForEachActiveBelow(const Node& top, const Visit& visit) {
  for (Node* child : top.Children()) {
    if (!child->ActiveSelf()) continue;
    visit(*child);
    ForEachActiveBelow(*child, visit);
  }
}

// A name may end in * to match a prefix and may carry an ordinal that counts from 1: Row*[2] is
// the second active match that starts with Row. Brackets at the end that hold no number fail in
// ToNumber.
std::vector<Node*> MatchesBelow(const std::vector<Node*>& tops, std::string_view name) {
  std::optional<std::size_t> ordinal;
  if (const std::size_t open = name.rfind('['); open != name.npos && name.ends_with(']')) {
    ordinal = RoundToInt(ToNumber(std::string(name.substr(open + 1, name.size() - open - 2))));
    name = name.substr(0, open);
  }
  const bool isPrefix = name.ends_with('*');
  if (isPrefix) name.remove_suffix(1);

  std::vector<Node*> matches;
  for (const Node* top : tops) {
    ForEachActiveBelow(*top, [&](Node& node) {
      const bool fits = isPrefix ? node.Name().starts_with(name) : node.Name() == name;
      // One top can lie below another and bring up the same node twice, which would shift the
      // ordinals.
      if (fits && std::ranges::count(matches, &node) == 0) matches.push_back(&node);
    });
  }
  if (!ordinal) return matches;
  // An ordinal out of range matches nothing. A negative one has become a huge unsigned number and
  // ends here too.
  return *ordinal >= 1 && *ordinal <= matches.size() ? std::vector{matches[*ordinal - 1]} : std::vector<Node*>();
}

bool HasArea(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0; }

Rect OnScreen(const Rect& world, const Camera* camera) {
  return camera ? Rect{camera->WorldToScreen({world.Min, 0}), camera->WorldToScreen({world.Max, 0})} : world;
}

std::optional<Rect> OwnBounds(const Node& node) {
  // A box without width or height falls through to the collider and then to the drawable.
  if (node.HasBox() && HasArea(node.LocalRect())) return node.WorldRect();
  if (const Collider* collider = node.Get<Collider>()) return collider->Bounds();
  const Drawable* drawable = node.Get<Drawable>();
  return drawable && drawable->Enabled() ? std::optional(drawable->Bounds()) : std::nullopt;
}

// Clips in world space on the way up to the root, then projects the rest and cuts it to a
// viewport. The first camera that shows some of it decides, so the result is one camera's view and
// not a union.
std::optional<Rect> SeenPart(const Node& node, Rect world) {
  for (const Node* outer = &node; outer; outer = outer->Parent()) {
    if (const Canvas* canvas = outer->Get<Canvas>(); canvas && !canvas->Enabled() && node.HasBox()) return {};
    const Clipper* clipper = outer->Get<Clipper>();
    if (clipper && clipper->Enabled()) world = world.Intersection(outer->WorldRect());
  }
  const Canvas* host = Canvas::HostOf(node);
  // A hosted node is judged by its canvas's camera alone, which is null when the canvas has none.
  // The camera can thus be null below only for a hosted node, which is why Sees may be called
  // without a test.
  const bool isHosted = host && (node.HasBox() || !host->GetCamera());
  const std::vector<Camera*> cameras = isHosted ? std::vector{host->GetCamera()} : Camera::All();
  for (const Camera* camera : cameras) {
    if (camera && !camera->IsActiveAndEnabled()) continue;
    if (!isHosted && !camera->Sees(node.Layer, node.Position().z)) continue;
    // A viewport is a fraction of the screen: x from 0 to 0.5 is its left half.
    const Rect viewport = camera ? camera->Viewport : Rect{Vec2(0), Vec2(1)};
    const Rect area = OnScreen(world, camera).Intersection({viewport.Min * kScreenSize, viewport.Max * kScreenSize});
    if (HasArea(area)) return area;
  }
  return {};
}

bool Reaches(Vec2 point, const Node& node) {
  // A node without a box that has colliders is judged by the collider that the router picks at the
  // point, given the widget found there.
  if (!node.HasBox() && node.GetInChildren<Collider>()) {
    const Collider* collider = PointerRouter::ColliderFor(point, PickWidget(point));
    return collider && collider->Owner().IsUnder(node);
  }
  Node* touched = PickWidget(point);
  const Node *taker = PointerRouter::PressTarget(touched),
             *wanted = PointerRouter::PressTarget(const_cast<Node*>(&node));
  // A node that takes presses itself is reached only if the press at this point ends with it.
  if (wanted == &node) return taker == wanted;
  // With no widget under the finger, a node passes only if it has no press target and holds no
  // Control.
  if (!touched) return !wanted && !node.GetInChildren<Control>();
  // Touching something under the node is enough. Failing that, a node with a press target must
  // share it with the touched widget, as a caption does with its button; one without must lie
  // under that widget.
  return touched->IsUnder(node) || (wanted ? taker == wanted : node.IsUnder(*touched));
}

std::string WithoutColorMarks(std::string text) {
  for (const char* mark : {"<color=", "</color"}) {
    for (std::size_t start; (start = text.find(mark)) != text.npos;) {
      // Only the marks go and the words between them stay. A mark that never closes takes the rest
      // of the text with it, as min puts the text's size in place of npos.
      text.erase(start, std::min(text.find('>', start), text.size()) - start + 1);
    }
  }
  return text;
}

// The first component found decides, so a node with both a button and a collider is a button. An
// empty kind means that DescribeScreen lists the node only for its text.
std::string KindOf(const Node& node) {
  if (const Button* button = node.Get<Button>())
    return button->Enabled() && button->Interactable ? "button" : "button(off)";
  if (const Toggle* toggle = node.Get<Toggle>()) return toggle->IsOn() ? "toggle(on)" : "toggle(off)";
  if (const Slider* slider = node.Get<Slider>()) return slider->Interactable ? "slider" : "";
  if (node.Get<ScrollList>()) return "list";
  if (node.Get<PointerTrigger>()) return "trigger";
  if (const Collider* collider = node.Get<Collider>()) return collider->OnPress.Empty() ? "" : "collider";
  return CatchesFinger(node) ? "blocker" : "";
}

}  // namespace

// Each step matches at any depth below the nodes found so far, so Menu/Ok also finds an Ok inside
// a panel of Menu. An empty path gives the root.
std::vector<Node*> FindActive(std::string_view path) {
  std::vector<Node*> nodes{&World::Root()};
  for (std::size_t start = 0, end = 0; end < path.size(); start = end + 1) {
    end = std::min(path.find('/', start), path.size());
    nodes = MatchesBelow(nodes, path.substr(start, end - start));
  }
  return nodes;
}

Node* FindVisible(std::string_view path) {
  for (Node* node : FindActive(path)) {
    if (VisibleArea(*node)) return node;
  }
  return nullptr;
}

Node* FindTouchable(std::string_view path) {
  for (Node* node : FindActive(path)) {
    if (TouchPoint(*node)) return node;
  }
  return nullptr;
}

Node& RequireVisible(std::string_view path) {
  if (Node* node = FindVisible(path)) return *node;
  // Tells a name that matches nothing from a node that is active but unseen. Only the first match
  // is described.
  const std::vector<Node*> active = FindActive(path);
  if (active.empty()) Fail(fmt::format("no active node is named '{}'", path));
  Fail(fmt::format("{} is active but off screen, clipped, empty or unseen by its camera (layer {}, z {})",
                   active[0]->Path(), active[0]->Layer, active[0]->Position().z));
}

Node& RequireTouchable(std::string_view path) {
  if (Node* node = FindTouchable(path)) return *node;
  // Fails by itself when nothing is visible, so the area below has a value. Its middle then stands
  // for all the points that TouchPoint tried.
  const Node& node = RequireVisible(path);
  const Vec2 middle = VisibleArea(node)->Center();
  const Collider* collider = node.HasBox() ? nullptr : PointerRouter::ColliderFor(middle, PickWidget(middle));
  const Node* catcher = collider ? &collider->Owner() : PickWidget(middle);
  if (catcher) Fail(fmt::format("{} would catch the finger before {}", catcher->Path(), node.Path()));
  Fail(fmt::format("{} takes no touch: it needs an enabled collider, or a graphic and a raycaster", node.Path()));
}

// A node with bounds of its own is judged by them alone, even when they are clipped away. One
// without takes the rectangle around the visible parts of its children.
std::optional<Rect> VisibleArea(const Node& node) {
  if (!node.IsActive()) return {};
  if (const std::optional<Rect> bounds = OwnBounds(node)) return SeenPart(node, *bounds);
  std::optional<Rect> whole;
  for (const Node* child : node.Children()) {
    if (const std::optional<Rect> part = VisibleArea(*child)) whole = whole ? whole->Including(*part) : *part;
  }
  return whole;
}

// Applies neither clippers nor viewport, so the result may lie partly or wholly off screen.
Rect UnclippedArea(const Node& widget) {
  const Canvas* host = Canvas::HostOf(widget);
  return OnScreen(widget.WorldRect(), host ? host->GetCamera() : nullptr);
}

std::optional<Vec2> TouchPoint(const Node& node) {
  const std::optional<Rect> area = VisibleArea(node);
  if (!area) return {};
  // Starts in the middle and tries at most 7 by 7 points. In an area that begins at x 20 and is
  // 100 wide, the first two lie at x 70 and 50.
  for (const float y : kTouchFractions) {
    for (const float x : kTouchFractions) {
      if (const Vec2 point = area->Min + area->Size() * Vec2(x, y); Reaches(point, node)) return point;
    }
  }
  return {};
}

std::string TextOf(const Node& node) {
  const Drawable* drawable = node.Get<Drawable>();
  if (!drawable || !drawable->Enabled() || drawable->Color.a <= 0) return {};
  if (const Label* label = node.Get<Label>()) return WithoutColorMarks(label->Text);
  const WorldText* text = node.Get<WorldText>();
  return text ? WithoutColorMarks(text->Text) : std::string();
}

std::vector<std::string> VisibleTextsBelow(const Node& node) {
  std::vector<std::string> texts;
  const auto take = [&](const Node& each) {
    if (std::string text = TextOf(each); !text.empty() && VisibleArea(each)) texts.push_back(std::move(text));
  };
  take(node);
  ForEachActiveBelow(node, take);
  return texts;
}

std::string DescribeScreen() {
  std::string lines;
  ForEachActiveBelow(World::Root(), [&](const Node& node) {
    std::string kind = KindOf(node), text = TextOf(node);
    // A control that no finger can reach is listed as plain text, or left out when it has none.
    if (!kind.empty() && !TouchPoint(node)) kind.clear();
    const std::optional<Rect> area = kind.empty() && text.empty() ? std::nullopt : VisibleArea(node);
    if (!area) return;
    std::ranges::replace(text, '\n', ' ');
    // Screen y grows upward, so the upper left corner has the least x and the greatest y. The
    // listing counts from the top: on a screen 100 high, y 80 is printed as 20.
    const Vec2 corner = FlipY({area->Min.x, area->Max.y});
    lines += fmt::format("{:<11} {:3.0f} {:3.0f} {:3.0f}x{:<3.0f} {}{}\n", kind.empty() ? "text" : kind, corner.x,
                         corner.y, area->Width(), area->Height(), node.Path(), text.empty() ? "" : " \"" + text + '"');
  });
  return lines;
}

// Its own inverse, so it converts in both directions.
Vec2 FlipY(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

}  // namespace playtest
