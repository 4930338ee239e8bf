/*
 * Describes a boss that keeps its cannons and launchers as plain values and starts their routines
 * itself. A weapon needs `Initialize` and its `OneShotPower` before it fires.
 */
#pragma once

#include <array>

#include "actors/bosses/Boss.h"
#include "actors/bosses/BossParts.h"

namespace skarn {

class ProjectilePool;

class BossGeneralMainArmament {
 public:
  float OneShotPower = 0;

  void Initialize(Node& muzzle);
  // The routine goes on reading this object after it is suspended, so the armament must outlive
  // it.
  Routine Fire() const;

 private:
  RangeXInfo fireRangeInfo;
  Ref<Node> fireSpawn;
};

class BossGeneralMissileLauncher {
 public:
  // Found again by name under the battle's node, so a later general shares it.
  Ref<skarn::ProjectilePool> ProjectilePool;
  float OneShotPower = 0;

  void Initialize(Node& muzzle, Node& general, int index);
  Routine Fire() const;

 private:
  Ref<Node> fireSpawn, owner;
};

// The war machine. Its animation fires three pairs of cannons, then the missiles, which end the attack.
class BossGeneral : public Boss {
 public:
  BossGeneral();

  void Initialize() override;
  void Fire() override;
  void PrepareBossPower() override;
  void Declare(Fields& fields) override;

  // The three events together use each of the six cannons once.
  void FirstFire() { firePair(0); }
  void SecondFire() { firePair(1); }
  void ThirdFire() { firePair(2); }
  void OnMissileLauncher();

 private:
  void initWeapons();
  void firePair(std::size_t first);

  std::array<BossGeneralMainArmament, BossGeneralFireSpawn::MAIN_ARMAMENT_COUNT> mainArmaments;
  std::array<BossGeneralMissileLauncher, BossGeneralFireSpawn::MISSILE_LAUNCHER_COUNT> missileLaunchers;
};

}  // namespace skarn
