#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace engine {

class Collider;

// The one exception to widgets not blocking colliders: a press on a widget at or below this node reaches no collider.
// It is for controls that stand over a crowd of touchable objects and must stay reachable among them.
class TouchHolder : public Component {};

// Takes one touch to the world's colliders and to the widgets; neither blocks the other, unless a TouchHolder does.
// A press goes: collider, widget enter, widget down. A release goes: widget up, click, end of the drag, collider
// release, widget exit. When a drag passes to another node, such as a list around a row, the pressed node gets its
// up at once, and no click.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 10;  // in screen units

  void Press(Vec2 screen);
  void Hold(Vec2 screen);  // every frame between the press and the release
  void Release(Vec2 screen);
  static void Wheel(Vec2 screen, float notchesUp);

  // The node that gets the down, the up and the click when `touched` is under the finger.
  static Node* PressTarget(Node* touched);
  // What a press there gives its OnPress, given the widget that it touches.
  static Collider* ColliderFor(Vec2 screen, const Node* touched);

 private:
  void Track(Vec2 screen);
  void Move();
  void Hover(Node* touched);
  void ShowPressed(bool isPressed);
  void Send(Node* target, Control::Phase phase);

  PointerEvent event;
  Ref<Collider> collider;
  Ref<Node> pressed, dragged;
  std::vector<Ref<Node>> entered;  // innermost first
  bool isDragging = false;
};

}  // namespace engine
