/*
 * Swaps the pawn's additive tint for white on "Damage" and puts the default back on "Restore".
 * OnStart looks for the pawn above the node first, then below, and reads the default from the
 * battle's current colours; without a pawn both events do nothing.
 */
#include "actors/pawn/PawnDamagedFX.h"

#include "actors/pawn/Pawn.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/TimeColorChanger.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(PawnDamagedFX);

void PawnDamagedFX::OnStart() {
  Pawn = Owner().GetInParents<skarn::Pawn>();
  if (!Pawn) Pawn = Owner().GetInChildren<skarn::Pawn>();
  // A model in a window has no pawn, and there may be no battle.
  if (Pawn) DefaultAddColor = GameHost::Battle().TimeColorChanger->GetCurrentPawnAddColor(TimeColorChanger::kWreck);
}

void PawnDamagedFX::Damage() {
  if (Pawn) Pawn->SetSpriteColor(Rgba::White());
}

void PawnDamagedFX::Restore() {
  if (Pawn) Pawn->SetSpriteColor(DefaultAddColor);
}

void PawnDamagedFX::Declare(Fields& fields) {
  fields.On("Damage", [this] { Damage(); });
  fields.On("Restore", [this] { Restore(); });
}

}  // namespace skarn
