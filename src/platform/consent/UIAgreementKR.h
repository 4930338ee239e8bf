#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace skarn {

// The Korean terms. Both boxes must be ticked, and the only other way out is to quit.
class UIAgreementKR : public Component {
 public:
  Ref<Button> AgreeFinal;
  Ref<Toggle> CheckToggleA, CheckToggleB;
  Ref<Node> WindowObj;
  Rgba OkayColor, DisableColor;

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  void agree();
};

}  // namespace skarn
