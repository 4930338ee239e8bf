#pragma once

#include "battle/camera/BehaviorScore.h"
#include "engine/scene/Component.h"

namespace skarn {

// Eases the battle camera along x toward the best request it has heard, never left of 0. A request holds the camera
// for its period; after that a lesser one may take over even before the camera has come to rest, so that a request
// said once (a rush's start) does not keep the camera from one said every frame (the rush itself).
class BattleCameraDirector : public Component {
 public:
  void ListenToBehaviorState(const ScorePeriod& request);
  void ListenToStageChangeEvent();

  bool IsMoving() const { return moving.IsRunning(); }

 protected:
  void OnStart() override { setPositionAtStageStart(); }

 private:
  void setPositionAtStageStart();
  void setX(float x);
  void startMoving();
  Routine moveCam();

  RoutineHandle moving;
  Vec3 targetPosition{};
  int curBehaviorScore = 0;
  double holdUntil = 0;  // game seconds
  float moveSpeed = 0, accel = 0;
  float currentVector = 1;
};

}  // namespace skarn
