#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Drawable.h"

namespace engine {

// A fading ribbon along the path its node took. It starts afresh whenever it is enabled.
class Trail : public Drawable {
 public:
  float Lifetime = 0.2f;  // game seconds
  float Width = 0.3f;     // world units at the head; it tapers to nothing
  Gradient Colors;        // from head to tail

  void Clear() { points.clear(); }

  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnEnable() override;
  void OnLateFrame() override;

  std::vector<Point> points;
};

}  // namespace engine
