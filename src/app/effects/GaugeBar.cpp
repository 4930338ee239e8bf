#include "app/effects/GaugeBar.h"

#include <cmath>

#include "engine/render/SpriteView.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

constexpr float kHalfHeight = 0.0563625f;

}  // namespace

REGISTER_COMPONENT(GaugeBar);

void GaugeBar::Declare(Fields& fields) { FIELDS(GaugeMesh, BackMesh); }

void GaugeBar::OnCreate() {
  for (Drawable* part : Owner().GetAllInChildren<Drawable>()) ++part->Order;
  ++GaugeMesh->Order;
  SetValue(ratio);
}

// The fill is drawn about its centre, so it moves as it shrinks to keep its left edge in place.
void GaugeBar::SetValue(float value) {
  ratio = std::min(value, 1.0f);
  Node& fill = GaugeMesh->Owner();
  const float maxWidth = 2 * std::abs(fill.Parent()->LocalPosition().x);
  GaugeMesh->Size = {maxWidth * Clamp01(ratio), 2 * kHalfHeight};
  fill.SetLocalPosition({GaugeMesh->Size.x / 2, 0, 0});
}

Rgba GaugeBar::GaugeColor() const { return GaugeMesh->Color; }
void GaugeBar::SetGaugeColor(Rgba color) { GaugeMesh->Color = color; }
Rgba GaugeBar::BackColor() const { return BackMesh->Color; }
void GaugeBar::SetBackColor(Rgba color) { BackMesh->Color = color; }

void GaugeBar::setAlpha(float alpha) { GaugeMesh->Color.a = BackMesh->Color.a = alpha; }

}  // namespace skarn
