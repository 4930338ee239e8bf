/*
 * Sets up pieced maps at start: one component moves a shared node beside its piece or destroys the
 * duplicate, the other places a boundary and then removes itself.
 */
#include "battle/map/MapPieces.h"

#include "engine/render/SpriteView.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(MapState);
REGISTER_COMPONENT(SideBoundaryInfo);

void MapState::Declare(Fields& fields) { FIELDS(source); }

void MapState::OnStart() {
  Node* parent = Owner().Parent();
  if (parent && parent->FindChild(source->Name())) return source->Destroy();
  source->SetParent(parent);
  source->SetLocalScale(1);
}

void SideBoundaryInfo::Declare(Fields& fields) { FIELDS(isLeftSide, cityRootObj, mapObj); }

void SideBoundaryInfo::OnStart() {
  const Vec3 mapScale = mapObj->LocalScale();
  const Vec2 mapCorner = mapObj->Require<SpriteView>().LocalBounds().Max;
  // Half the boundary's own width plus the scaled right edge of the map's sprite: 2 + 1.5 * 10
  // puts its centre 17 from the city's.
  const float distance = Owner().Require<Drawable>().Bounds().Extents().x + mapScale.x * mapCorner.x;
  const float x = cityRootObj->Position().x + (isLeftSide ? -distance : distance);
  Owner().SetPosition({x, mapScale.y * mapCorner.y, mapScale.z});
  DestroyComponent();
}

}  // namespace skarn
