/*
 * Turns the finger's screen positions into phases for controls and calls on a collider. Press
 * chooses the targets that Hold and Release go on using, so it must come first; Wheel picks its
 * own each time. Movement runs through Track to Move, which updates the hovered nodes and may
 * begin a drag. One event is shared by all the phases, and Send refreshes its world position for
 * each control.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetPicker.h"

namespace engine {
namespace {

using Phase = Control::Phase;

// By index, as a listener may add components.
template <class Visit>
void ForEachLiveControl(Node* node, Visit visit) {
  // The size is read anew on each turn, and a null node simply visits nothing, so callers pass
  // targets on without a check.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    auto* control = dynamic_cast<Control*>(node->Components()[i].get());
    if (control && control->IsActiveAndEnabled()) Guarded([&] { visit(*control); });
  }
}

// Doesn't ask whether the control is enabled: a disabled one still stops the search, so its press
// doesn't fall through to a parent.
Node* NearestThat(bool (Control::*takes)() const, Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (const auto* control = dynamic_cast<Control*>(component.get()); control && (control->*takes)()) return node;
    }
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(TouchHolder);

Node* PointerRouter::PressTarget(Node* touched) { return NearestThat(&Control::TakesPress, touched); }

Collider* PointerRouter::ColliderFor(Vec2 screen, const Node* touched) {
  const TouchHolder* holder = touched ? touched->GetInParents<TouchHolder>() : nullptr;
  // An enabled holder above the touched widget keeps the press from colliders; otherwise a widget
  // and a collider can both get it.
  return holder && holder->Enabled() ? nullptr : Collider::UnderPointer(screen);
}

void PointerRouter::Press(Vec2 screen) {
  Node* touched = PickWidget(screen);
  collider = ColliderFor(screen, touched);
  pressed = PressTarget(touched);
  dragged = NearestThat(&Control::TakesDrag, touched);
  isDragging = false;
  event = {.Position = screen, .PressPosition = screen};

  if (collider) Guarded([&] { collider->OnPress(); });
  // Enter goes out before Down.
  Hover(touched);
  ShowPressed(true);
  Send(pressed, Phase::Down);
  Send(dragged, Phase::Grab);
}

void PointerRouter::Hold(Vec2 screen) {
  // Called on every Hold, even a still one, while controls hear only of real movement.
  if (collider && collider->Owner().IsActive()) Guarded([&] { collider->OnDrag(); });
  Track(screen);
}

void PointerRouter::Release(Vec2 screen) {
  Track(screen);
  // It rises first, so that a tap on its very edge still lands on it.
  ShowPressed(false);
  // Decided before Up is sent, as a listener may change what lies under the finger. It compares
  // press targets, so letting go over another child of the same button still clicks.
  const bool isClick = pressed && PressTarget(PickWidget(screen)) == pressed;
  Send(pressed, Phase::Up);
  if (isClick) Send(pressed, Phase::Click);
  if (isDragging) Send(dragged, Phase::EndDrag);
  if (collider) Guarded([&] { collider->OnRelease(); });
  Hover(nullptr);
}

void PointerRouter::Wheel(Vec2 screen, float notchesUp) {
  ForEachLiveControl(NearestThat(&Control::TakesWheel, PickWidget(screen)),
                     [&](Control& control) { control.OnWheel(notchesUp); });
}

void PointerRouter::Track(Vec2 screen) {
  // The exchange stores the new position and yields the old one for the difference.
  event.Delta = screen - std::exchange(event.Position, screen);
  if (event.Delta != Vec2(0)) Move();
}

void PointerRouter::Move() {
  Hover(PickWidget(event.Position));
  // Measured from where the press began, so slow small steps add up to a drag.
  if (!isDragging && dragged && Distance(event.Position, event.PressPosition) >= kDragThreshold) {
    isDragging = true;
    // When a list takes over the drag from a button inside it, the button rises, gets its Up and
    // is forgotten, so Release sends it no Click. It must rise first, since ShowPressed works on
    // pressed.
    if (pressed != dragged) {
      ShowPressed(false);
      Send(std::exchange(pressed, nullptr), Phase::Up);
    }
    Send(dragged, Phase::BeginDrag);
  }
  if (isDragging) Send(dragged, Phase::Drag);
}

void PointerRouter::Hover(Node* touched) {
  std::vector<Ref<Node>> under;
  // Holds the touched node and all its parents. Moving from one child to its sibling sends Exit to
  // the first and Enter to the second, while their common parents hear nothing; a null node sends
  // Exit to all.
  for (Node* node = touched; node; node = node->Parent()) under.emplace_back(node);
  const std::vector<Ref<Node>> before = std::exchange(entered, under);
  const auto lacks = [](const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::count(nodes, node, &Ref<Node>::Get) == 0;
  };
  for (Node* node : before) {
    if (lacks(under, node)) Send(node, Phase::Exit);
  }
  for (Node* node : under) {
    if (lacks(before, node)) Send(node, Phase::Enter);
  }
}

void PointerRouter::ShowPressed(bool isPressed) {
  ForEachLiveControl(pressed, [&](Control& control) { control.ShowPressed(isPressed); });
}

void PointerRouter::Send(Node* target, Phase phase) {
  ForEachLiveControl(target, [&](Control& control) {
    const Canvas* host = Canvas::HostOf(*target);
    const Camera* camera = host ? host->GetCamera() : nullptr;
    // Without a camera the canvas lies in screen space, so the position serves as it is. The depth
    // is the target's own.
    event.WorldPosition = {camera ? Vec2(camera->ScreenToWorld(event.Position)) : event.Position, target->Position().z};
    control.OnPointer(phase, event);
  });
}

}  // namespace engine
