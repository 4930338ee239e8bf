/*
 * Lets a street prop stand intact on its lane until Burst swaps the body for rubble. Initialize
 * must run before Burst, because it finds the debris node that Burst shows.
 */
#include "actors/props/Prob.h"

#include "actors/RandomChoice.h"
#include "actors/pawn/Markers.h"
#include "actors/spawning/SpawnTemplate.h"
#include "actors/spawning/StreetObjects.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(Prob);

void Prob::Initialize() {
  DebrisObj = FindMarked<DebrisMarker>(Owner());
  DebrisObj->SetActive(false);
  IsDestroyed = false;
}

void Prob::InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea) {
  // A span centred on 40 and an offset of -3 put the prop at x 37.
  PlaceOnLane(Owner(), *PivotObj, spawnArea.Center() + spawnUnit.OffsetX(), spawnUnit.OwnerLane);
}

void Prob::Burst() {
  // std::exchange hands back the old flag, so a second Burst stops before the sound.
  if (std::exchange(IsDestroyed, true)) return;
  GameHost::PlaySFX(eSFX_Priority::Normal, PickTake("Battle_prop_exp0", 3));
  PivotObj->SetActive(false);
  ShowRubble(*DebrisObj);
}

void Prob::Declare(Fields& fields) { FIELDS(PivotObj); }

std::vector<std::string> Prob::Gaps() const {
  if (PivotObj && FindMarked<DebrisMarker>(Owner())) return {};
  return {"a prop needs its PivotObj and a DebrisMarker"};
}

}  // namespace skarn
