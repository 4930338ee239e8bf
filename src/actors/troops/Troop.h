#pragma once

#include <memory>

#include "actors/troops/TroopAttack.h"
#include "actors/wrecks/Wreck.h"

namespace skarn {

class SpawnUnit;
struct SpawnArea;
struct TroopDB;

// A defender: it stands, fires volleys, and dies only by being burst. The template faces left and holds a Collider,
// a PivotMarker (with a SortingGroup, if the lane is to order it), a DebrisMarker and a FireSpawnMarker.
class Troop : public Wreck {
 public:
  TroopAttackAttr Attr;
  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  int AttachedLane = 0;
  bool IsRequestReward = false;  // whether its death may drop gold

  void InitializeWholeInfo(const WreckStatus& wreckStatus, const TroopDB& troopDB, int laneNum);
  void Initialize() override;
  void InitializeFSMStates() override;
  void InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea, bool isIncreaseFlyTroopPosY);
  void InitializeStatusPower(float targetDPS);

  bool IsGroundRole() const { return Role == eTroopRole::Ground; }
  bool IsLookAtLeft() const { return FaceDir().x < 0; }
  float CollisionPoint() const;  // its left edge

  void AttemptAttack();
  void UpdateFlyTypeDirection();
  void PlayShootSound() const;

  void Burst();
  void BurstWithoutGenerator();                         // only the look and the sound
  void PlayTroopExplosionFX(Action requestGold) const;  // runs it as the explosion starts, a moment later

 private:
  std::unique_ptr<ITroopAttack> attackExecutor;
};

}  // namespace skarn
