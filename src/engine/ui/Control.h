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

// A widget that answers the finger. A press, a drag and the wheel each go to the nearest node, from the touched one
// upwards, with a control that takes them; every enabled control on that node then hears of it.
class Control : public Component {
 public:
  enum class Phase { Enter, Down, Grab, BeginDrag, Drag, Up, Click, EndDrag, Exit };  // Grab: a drag may follow

  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesWheel() const { return false; }
  // Whether its node's rectangle catches the finger when the node has no graphic.
  virtual bool IsSolid() const { return TakesPress() || TakesDrag(); }

 protected:
  friend class PointerRouter;

  virtual void OnPointer(Phase phase, const PointerEvent& event) = 0;
  virtual void OnWheel(float /*notchesUp*/) {}
  virtual void ShowPressed(bool /*isPressed*/) {}
};

}  // namespace engine
