/*
 * Shifts each map layer along x by a share of the camera's movement since the stage began. The
 * handler moves the whole map first, then has each layer record its own x and the camera's, from
 * which every late frame measures.
 */
#include "battle/map/MapMultiScroll.h"

#include <array>

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/map/BattleMapGenerator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(MapMultiScroll);

namespace {
// The share of the camera's movement that a layer follows, by distance type.
constexpr std::array kParallax{-0.75f, 0.0f, 0.6f, 0.95f, 1.0f};
constexpr float kMapLeftOfView = 7;  // what the zoomed-out view shows more
}  // namespace

void MapMultiScroll::Declare(Fields& fields) { FIELDS(DistanceType); }

void MapMultiScroll::OnStageStart() {
  battleCam = GameHost::GameScreen().BattleCameraT;
  Owner().SetLocalPosition({});
  battleCamBasisPos = battleCam->Position().x;
  geometryBasisPos = Owner().Position().x;
}

void MapMultiScroll::OnLateFrame() {
  if (!battleCam || DistanceType == eMapDistanceType::BattleMap) return;
  const float parallax = kParallax.at(static_cast<std::size_t>(DistanceType));
  // Measured from the start, not added up by frame, so no error builds up. At 0.6, a layer that
  // began at 10 stands at 13 once the camera has gone 5; a negative share moves it against the
  // camera.
  const float x = geometryBasisPos + (battleCam->Position().x - battleCamBasisPos) * parallax;
  Owner().SetPosition({x, Owner().Position().y, 0});
}

void MapMultiScrollHandler::ListenToStageChangeEvent() {
  BattleMapGenerator& map = GameHost::BattleMapGenerator();
  const Vec2 corner = GameHost::GameScreen().BattleOffsetLeftBottom();
  map.SetCurrentStageMapPos({corner.x - kMapLeftOfView, corner.y, 0});
  for (MapMultiScroll* layer : map.MapMultiScrolls()) layer->OnStageStart();
}

}  // namespace skarn
