/*
 * Registers the marker components and checks that a pivot has what a fall needs.
 */
#include "actors/pawn/Markers.h"

#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(PivotMarker);
REGISTER_COMPONENT(DebrisMarker);
REGISTER_COMPONENT(FireSpawnMarker);
REGISTER_COMPONENT(ShadowMarker);
REGISTER_COMPONENT(FXCircleMarker);
REGISTER_COMPONENT(FXCircleByAttackSpeedUpMaker);
REGISTER_COMPONENT(MapBlockWreckSpawnSpot);
REGISTER_COMPONENT(ContactorMarker);

std::vector<std::string> PivotMarker::Gaps() const {
  // The DebrisMarker may sit anywhere on or below the collider's node; lacking either part gives
  // the same message.
  const auto* collider = Owner().GetInParents<Collider>();
  if (collider && FindMarked<DebrisMarker>(collider->Owner())) return {};
  return {"whatever can fall needs a collider above its pivot, and a DebrisMarker"};
}

}  // namespace skarn
