#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace skarn {

// Keeps panels within a part of the screen.
class SetUIBoundsForNotch : public Component {
 public:
  Ref<engine::Canvas> Canvas;
  std::vector<Ref<Node>> BoundPanel;

  // The picture is letterboxed, so no notch reaches into it.
  void SetUISafeArea() {}
  static Rect GetSafeArea();
  void ApplySafeArea(const Rect& area);

  void Declare(Fields& fields) override;
};

}  // namespace skarn
