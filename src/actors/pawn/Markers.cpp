#include "actors/pawn/Markers.h"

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

}  // namespace skarn
