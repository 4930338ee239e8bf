#pragma once

#include "app/scenes/SetUIBoundsForNotch.h"

namespace skarn {

// The base of the battle's and the lobby's scene roots.
class SubScene : public Component {
 public:
  Ref<engine::Canvas> Canvas;
  Ref<Node> CanvasRect;
  Ref<Node> NoUseAreaGuideObj;        // an authoring aid, destroyed at run time; may be left out
  Ref<SetUIBoundsForNotch> UIBounds;  // may be left out

  void SetUIRatio();

  void Declare(Fields& fields) override;
};

}  // namespace skarn
