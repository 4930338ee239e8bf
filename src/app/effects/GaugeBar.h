#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteView;
}

namespace skarn {

// The bar of hit points or stamina over a pawn. The gauge's node lies at its left end.
class GaugeBar : public Component {
 public:
  float Value() const { return ratio; }
  void SetValue(float value);  // at most 1

  Rgba GaugeColor() const;
  void SetGaugeColor(Rgba color);
  Rgba BackColor() const;
  void SetBackColor(Rgba color);
  void SetActiveAlpha() { setAlpha(1); }
  void SetDeactiveAlpha() { setAlpha(0.2f); }

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;

  void setAlpha(float alpha);

  Ref<SpriteView> GaugeMesh, BackMesh;
  float ratio = 1;
};

}  // namespace skarn
