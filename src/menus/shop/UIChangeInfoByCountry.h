#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace skarn {

// The real-money page's small print. A Korean device gets the notice that its law asks for, and a link.
class UIChangeInfoByCountry : public Component {
 public:
  Ref<Label> InfoText, InfoBttnText;
  Ref<Button> InfoButton;

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
};

}  // namespace skarn
