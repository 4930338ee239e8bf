/*
 * Turns an area of the screen into vertical panel anchors, which are fractions of the canvas
 * camera's viewport height; panels keep the full width.
 */
#include "app/scenes/SetUIBoundsForNotch.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"

namespace skarn {

REGISTER_COMPONENT(SetUIBoundsForNotch);

void SetUIBoundsForNotch::Declare(Fields& fields) { FIELDS(Canvas, BoundPanel); }

Rect SetUIBoundsForNotch::GetSafeArea() { return {{0, 0}, kScreenSize}; }

void SetUIBoundsForNotch::ApplySafeArea(const Rect& area) {
  const Camera* camera = Canvas->GetCamera();
  // With a screen 1000 high and a viewport of 0.5, a margin of 50 becomes 50 / 500 = 0.1.
  const float viewHeight = kScreenSize.y * (camera ? camera->Viewport.Height() : 1);
  for (Node* panel : BoundPanel) {
    panel->SetAnchorMin({0, area.Min.y / viewHeight});
    panel->SetAnchorMax({1, 1 - (kScreenSize.y - area.Max.y) / viewHeight});
  }
}

}  // namespace skarn
