#pragma once

#include <cstdint>
#include <vector>

#include "data/Kinds.h"
#include "engine/scene/Node.h"

namespace skarn {

class MapMultiScroll;

struct MapData {
  static eMapTheme GetCurrentStageMapTheme(std::int64_t curStage);
};

// Keeps the stage's map in place, and replaces it only when the stage needs another.
class BattleMapGenerator {
 public:
  void Initialize();
  void Prepare();
  void ListenToStageChangeEvent() { Prepare(); }

  float MapLocalPosY() const;  // spawn heights are measured from it
  std::vector<MapMultiScroll*> MapMultiScrolls() const;
  void SetCurrentStageMapPos(Vec3 position);
  void StartBossClearFX(Action stageChange);
  eMapTheme GetCurrentStageMapTheme() const;

 private:
  Ref<Node> currentStageMapObj;
  eMapType prevStageMapType = eMapType::City;
  int prevThemeID = 0;
};

}  // namespace skarn
