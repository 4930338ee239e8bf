#pragma once

#include <array>

#include "actors/bosses/Boss.h"

namespace skarn {

class BossFireSpawn;

// Also the order of the tower's BossFireSpawn points.
enum class eBossParkingTowerLauncher { FirstFloor1, FirstFloor2, SecondFloor1, SecondFloor2, ThirdFloor1, ThirdFloor2 };

// A tower's guns. The first floor aims at the closest ground beast, the second at any beast, the third lobs missiles.
class BossParkingTowerAttack {
 public:
  void Initialize(const BossFireSpawn& points, float detectDist, float power);
  Routine FirstAndSecondFloorFire(eBossParkingTowerLauncher launcher) const;
  Routine ThirdFloorFire(eBossParkingTowerLauncher launcher) const;

 private:
  struct LaunchInfo {
    static constexpr int LAUNCHER_COUNT = 6, MISSILE_SHOOT_COUNT = 6;

    Vec2 FireSpawnPos{};
    RangeXInfo Range;
    float Power = 0;  // of one shot or missile
    int OneTimeAttackCount = 1;
    bool (*FindBeast)(const RangeXInfo& range) = nullptr;
    Vec2 (*SendDamageToBeast)(const RangeXInfo& range, float power) = nullptr;
  };

  static void shootMissile(const LaunchInfo& info);

  std::array<LaunchInfo, LaunchInfo::LAUNCHER_COUNT> launchInfos;
};

// The sub-boss of every theme.
class BossParkingTower : public Boss {
 public:
  BossParkingTowerAttack Attack;

  BossParkingTower();

  void Fire() override;
  void PrepareBossPower() override;

  void AttackStart1stFloor();
  void AttackStart2ndFloor();
  void AttackStart3rdFloor();
};

}  // namespace skarn
