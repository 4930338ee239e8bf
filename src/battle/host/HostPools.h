#pragma once

#include "battle/GameHost.h"

namespace skarn {

// The pools of all that the battle and the lobby show again and again.
struct HostPools {
  // One family of themes' shots.
  struct TroopPools {
    Ref<DeactiveFXPool> GroundShoot, FlyShoot, FireLocus, MissileShoot, MissileHit;
    Ref<ProjectilePool> Missile;
  };

  void InitializeItemPool(Node& parent);
  const TroopPools& OfCurrentTheme() const;

  Ref<DeactiveFXPool> BeastLock, BeastUnlock, UnionNormal, UnionMutant, UnionOver;
  Ref<DeactiveFXPool> BeastDmg, BeastDmgExp, BeastStep, BeastShieldAtk, BeastProjectileDrop, HealInRange;
  Ref<DeactiveFXPool> BuildingDmg, BuildingDeathSmall, WreckDeathLarge, WreckDamagedByBuildingType;
  Ref<DeactiveFXPool> WreckDamagedByRockType, TroopFlyingDeath, TownBreak;
  Ref<DeactiveFXPool_AutoUnion> UnionAuto;
  Ref<BeastCagePool> BeastUncage;
  Ref<GoldCoinPool> Gold;
  Ref<CandyPool> Candy;
  Ref<MeatPool> Meat;
  Ref<ProjectilePool> MechaKaijuBreath;
  TroopPools Plain, Space, Evil;
};

}  // namespace skarn
