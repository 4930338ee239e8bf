#pragma once

#include <vector>

#include "actors/troops/Troop.h"

namespace skarn {

// Places each stage's troops around the wrecks and shares the stage's damage budget among them.
class BattleTroopGenerator {
 public:
  static constexpr int FLY_TROOP_APPEAR_STAGE_NUM = 120;

  std::vector<Ref<Troop>> GenerateTroops;
  std::vector<Ref<Troop>> ReserveDestroyTroops;  // burst ones, which lie there until the stage changes
  int CurStageTotalTroopNum = 0;

  static bool HasFlyTroops();  // on the current stage

  void Initialize();
  void PrepareTroops();
  void ListenToStageChangeEvent();

  std::vector<Ref<Troop>> FindTroopsInRange(float startX, float endX) const;  // live ones, ends included

  // A set-up troop under the troops' parent, not yet placed and in neither list.
  Troop& CreateUnplacedTroop(int troopID, int lane) const;

 private:
  void createTroopBySpawnTemplate(eSpawnArea where);
  void setAllTroopPower();

  Ref<Node> troopParentTransform;
};

}  // namespace skarn
