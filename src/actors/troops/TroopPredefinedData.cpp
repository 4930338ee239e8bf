/*
 * Opens the description of a troop kind to content and checks its template for the parts that
 * Troop works with.
 */
#include "actors/troops/TroopPredefinedData.h"

#include "actors/pawn/Markers.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(TroopPredefinedData);

void TroopPredefinedData::Declare(Fields& fields) { FIELDS(CoverageRegion, Size, Role, FireType, OntTimeShootCount); }

// Each check adds its own message, so one pass reports every gap it finds.
std::vector<std::string> TroopPredefinedData::Gaps() const {
  std::vector<std::string> gaps;
  if (OntTimeShootCount < 1) gaps.emplace_back("a volley needs at least one shot");
  if (!Owner().GetInChildren<Collider>()) gaps.emplace_back("a troop needs a collider");
  if (!FindMarked<PivotMarker>(Owner())) gaps.emplace_back("a troop needs a PivotMarker");
  if (!FindMarked<DebrisMarker>(Owner())) gaps.emplace_back("a troop needs a DebrisMarker");
  // TroopAttackAttr::FireSpawnPos reads the muzzle position from this node for each shot.
  if (!FindMarked<FireSpawnMarker>(Owner())) gaps.emplace_back("a troop needs a FireSpawnMarker");
  return gaps;
}

}  // namespace skarn
