#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

enum class eMapDistanceType { Closest, BattleMap, BehindBattleMap, Far, Farthest };

// A parallax layer of a map. Each stage start puts it back on its parent's origin, so offsets go on its children.
class MapMultiScroll : public Component {
 public:
  void OnStageStart();

  void Declare(Fields& fields) override;

  eMapDistanceType DistanceType = eMapDistanceType::BattleMap;

 private:
  void OnLateFrame() override;  // after the camera has moved

  Ref<Node> battleCam;
  float battleCamBasisPos = 0, geometryBasisPos = 0;
};

// Anchors the map and restarts its layers.
class MapMultiScrollHandler {
 public:
  void PrepareMapMultiScroll() { ListenToStageChangeEvent(); }
  void ListenToStageChangeEvent();
};

}  // namespace skarn
