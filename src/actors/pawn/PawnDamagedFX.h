#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace skarn {

class Pawn;

// Flashes a wreck white. It sits on the template, whose clips send the events "Damage" and "Restore".
class PawnDamagedFX : public Component {
 public:
  Ref<skarn::Pawn> Pawn;
  Rgba DefaultAddColor = Rgba::Black();

  void Damage();
  void Restore();

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
};

}  // namespace skarn
