#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Image;

struct PointerEvent {
  Vec2 Position{}, PressPosition{}, Delta{};  // in screen space
  Vec3 WorldPosition{};                       // on the touched canvas
};

// Says the pointer's events for its node and for what lies below it. It takes drags from an enclosing scroll list
// only when it has a drag listener.
class PointerTrigger : public Component {
 public:
  Signal<const PointerEvent&> OnDown, OnUp, OnClick, OnEnter, OnExit, OnBeginDrag, OnDrag, OnEndDrag;
};

// Clicks while it is enabled and Interactable, and sinks while pressed. Otherwise it still blocks the finger.
class Button : public Component {
 public:
  bool Interactable = true;
  bool Sinks = true;
  Signal<> OnClick;

  Image* Face() const;  // the image on its node, or the one content names as Face

  void Declare(Fields& fields) override;
};

class Toggle : public Component {
 public:
  bool Interactable = true;
  Ref<Node> OnMark, OffMark;  // each shown in its state
  Signal<bool> OnChange;

  bool IsOn() const;
  void SetOn(bool value);  // says OnChange on a change; content writes IsOn

  void Declare(Fields& fields) override;
};

// A gauge, or with Interactable a slider.
class Slider : public Component {
 public:
  float Min = 0, Max = 1;
  bool WholeNumbers = false;
  bool Interactable = false;
  Ref<Node> Fill, Handle;  // their x anchors follow the value; a Fill with a filled Image gets its amount instead
  Signal<float> OnChange;

  float GetValue() const;
  void SetValue(float value);  // clamped, NaN gives Min; says OnChange on a change; content writes Value

  void Declare(Fields& fields) override;
};

// Drags Content within its own node's rectangle, with inertia and the wheel. Add a Clipper beside it.
class ScrollList : public Component {
 public:
  Ref<Node> Content;
  bool Horizontal = false;

  float NormalizedPosition() const;  // 1 at the top (or right), 0 at the other end
  void SetNormalizedPosition(float value);
  void ScrollTo(const Node& row);
  void StopMovement();

  void Declare(Fields& fields) override;
};

}  // namespace engine
