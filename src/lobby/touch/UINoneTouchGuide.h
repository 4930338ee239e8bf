#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skarn {

enum class eNoTouchRequestor;

// Follows the finger during a drag and shows a warning mark where the drag cannot land.
class UINoneTouchGuide : public Component {
 public:
  using Requestor = eNoTouchRequestor;

  Ref<Node> Guide;

  void RequestGuide(Requestor requestor);  // until the finger lifts

  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override;

 private:
  void OnFrame() override;

  Rect Limit;
};

}  // namespace skarn
