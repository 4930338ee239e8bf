#pragma once

#include "engine/ui/Control.h"

namespace engine {

// Drags Content within its own node's rectangle, with inertia and the wheel. Add a Clipper beside it.
class ScrollList : public Control {
 public:
  Ref<Node> Content;
  bool Horizontal = false;

  float NormalizedPosition() const;  // 1 at the top (or right), 0 at the other end
  void SetNormalizedPosition(float value);
  void ScrollTo(const Node& row);  // centres it, as far as the ends allow
  void StopMovement();
  bool IsMoving() const { return motion != Motion::Resting; }

  bool TakesDrag() const override { return Enabled() && Content; }
  bool TakesWheel() const override { return TakesDrag(); }
  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override;
  void OnPointer(Phase phase, const PointerEvent& event) override;
  void OnWheel(float notchesUp) override;

 private:
  enum class Motion { Resting, Dragged, Coasting };
  // In the units of the content's parent. Offset is how far the content has moved from its top (or left) end.
  struct Span {
    float Offset, Range, View;
  };

  void OnLateFrame() override;
  void Coast(const Span& span, float seconds);
  Affine WorldToTrack() const;
  Rect ViewArea() const;
  float Along(Vec2 direction) const { return Horizontal ? -direction.x : direction.y; }
  Span Measure() const;
  Span Settle();
  void MoveTo(float offset);

  Motion motion = Motion::Resting;
  float velocity = 0;
  float grabOffset = 0;  // the offset less the finger's place
  float lastOffset = 0;
};

}  // namespace engine
