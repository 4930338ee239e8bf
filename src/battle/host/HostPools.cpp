/*
 * Builds the pools of effects, pickups and projectiles once, under a single parent node, and hands
 * them out through the `GameHost` accessors. `InitializeItemPool` must run before any accessor,
 * because they dereference the stored references without a check. Troop shots exist in three sets,
 * and the map theme of the current stage decides at each call which set an accessor uses. The rest
 * are the same for every theme.
 */
#include "battle/host/HostPools.h"

#include "app/App.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/resources/FXElements.h"
#include "battle/host/HostState.h"
#include "battle/pickups/CoinObjectPool.h"
#include "lobby/automation/FXLobbyAutoUnion.h"
#include "lobby/creator/ItemBeastCage.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

// One line of the effect table. `Pool` refers to the member itself, so assigning through a row
// fills `HostPools` and not a copy.
struct EffectRow {
  Ref<DeactiveFXPool>& Pool;
  const char* Name;
  Ref<FXDeactiveSelf> Template;
  int First, Grow;
};

// Gives the pool a named node of its own under the parent and fills it from the template before
// anyone can see it. The pool is a component of that node, so the returned pointer is good only
// while the node lives.
template <class Pool, class Item>
Pool* MakePool(Node& parent, const char* name, const Item& original, int first, int grow) {
  Pool& pool = Node::Create(name, &parent).Add<Pool>();
  pool.Initialize(original, first, grow);
  return &pool;
}

// Asks for the current host state at every call instead of keeping a reference, so the accessors
// below follow the state if it is replaced.
HostPools& Pools() { return HostState::Current().Pools; }

}  // namespace

void HostPools::InitializeItemPool(Node& parent) {
  // The templates come from `App`, so its effect collection has to be in place before the pools
  // are built.
  const FXElements& fx = *App::Instance().FXElements;
  // Pairs each member with its node name, template and sizes. To add an effect pool, add its
  // member, a row here and an accessor. A member without a row stays empty, and its accessor would
  // then dereference nothing. The three troop sets need the same five effects each, since any of
  // them can be chosen by theme.
  const EffectRow effects[] = {
      {BeastLock, "LobbyBeastLockFXPool", fx.Lock, 3, 1},
      {BeastUnlock, "LobbyBeastUnlockFXPool", fx.Unlock, 3, 1},
      {BuildingDmg, "BuildingDamageFXPool", fx.BuildingDamagedFX, 5, 5},
      {BeastDmg, "BeastDamageFXPool", fx.BeastDamagedFX, 5, 5},
      {BeastDmgExp, "BeastDamagedExpFXPool", fx.BeastDamagedExpFX, 5, 5},
      {BeastStep, "BeastStepFXPool", fx.BeastStepFX, 20, 10},
      {BeastShieldAtk, "BeastShielAtkFXPool", fx.SupportFireShieldAtkFX, 20, 10},
      {BuildingDeathSmall, "BuidlingDeathSmallFXPool", fx.BuildingSmallDeathFX, 3, 1},
      {WreckDeathLarge, "WreckDeathLargeFXPool", fx.WreckDeathLargeFX, 1, 1},
      {WreckDamagedByBuildingType, "WreckDamagedByBuildingTypeFXPool", fx.WreckDamagedByBuildingTypeFX, 12, 4},
      {WreckDamagedByRockType, "WreckDamagedByRockTypeFXPool", fx.WreckDamagedByRockTypeFX, 12, 4},
      {UnionNormal, "UnionNormalFXPool", fx.UnionNormalFX, 3, 3},
      {UnionMutant, "UnionMutantFXPool", fx.UnionMutantFX, 1, 1},
      {UnionOver, "UnionOverFXPool", fx.UnionOverFX, 1, 1},
      {Plain.GroundShoot, "TroopFireShootFXPool", fx.Troop_GroundShootFX, 7, 5},
      {Plain.FlyShoot, "TroopFlyFireShootFXPool", fx.Troop_FlyShootFX, 7, 5},
      {Plain.MissileShoot, "TroopMissleShootFXPool", fx.Troop_Missile_ShootFX, 7, 5},
      {Plain.FireLocus, "TroopFireLocusFXPool", fx.TroopShootLocusFX, 20, 5},
      {Plain.MissileHit, "TroopMissileHitFXPool", fx.Troop_Missile_HitFX, 20, 5},
      {Space.GroundShoot, "TroopFireShootFXBySpacePool", fx.TroopGroundShootBySpaceFX, 10, 5},
      {Space.FlyShoot, "TroopFlyShootFXBySpacePool", fx.TroopFlyShootBySpaceFX, 10, 5},
      {Space.FireLocus, "TroopFireLocusFXBySpacePool", fx.TroopShootLocusBySpaceFX, 10, 5},
      {Space.MissileShoot, "TroopMissileShootFXBySpacePool", fx.TroopMissileShootBySpaceFX, 15, 5},
      {Space.MissileHit, "TroopMissileHitFXBySpacePool", fx.TroopMissileHitBySpaceFX, 15, 5},
      {Evil.GroundShoot, "TroopFireShootFXByEvilPool", fx.TroopGroundShootByEvilFX, 10, 5},
      {Evil.FlyShoot, "TroopFlyShootFXByEvilPool", fx.TroopFlyShootByEvilFX, 10, 5},
      {Evil.FireLocus, "TroopFireLocusFXByEvilPool", fx.TroopShootLocusByEvilFX, 10, 5},
      {Evil.MissileShoot, "TroopMissileShootFXByEvilPool", fx.TroopMissileShootByEvilFX, 15, 5},
      {Evil.MissileHit, "TroopMissileHitFXByEvilPool", fx.TroopMissileHitByEvilFX, 15, 5},
      {TroopFlyingDeath, "TroopFlyingDeathFXPool", fx.TroopFlyingDeathFX, 10, 4},
      {HealInRange, "SupportFireHealInRangeFXPool", fx.SupportFireHealInRangeFX, 4, 1},
      {BeastProjectileDrop, "BeastProjectileDropFXPool", fx.BeastProjectileDropFX, 4, 1},
      {TownBreak, "TownBreakFXPool", fx.TownBreakFX, 3, 1},
  };
  for (const EffectRow& row : effects) {
    // The template is dereferenced here, so an effect missing from the collection already fails
    // while the pools are built and not at its first use in battle.
    row.Pool = MakePool<DeactiveFXPool>(parent, row.Name, *row.Template, row.First, row.Grow);
  }

  // These three become the stage change's first subscribers, so every pickup pays before anything is rebuilt.
  Gold = MakePool<GoldCoinPool>(parent, "GoldItemRoot", *fx.GoldCoin, 10, 10);
  // Candy and meat start with 5 items and gold with 10, as a single gold drop can take several
  // coins at once.
  Candy = MakePool<CandyPool>(parent, "CandyItemRoot", *fx.CandyIcon, 5, 5);
  Meat = MakePool<MeatPool>(parent, "MeatItemRoot", *fx.MeatIcon, 5, 5);

  // These two pools copy a specific component and not the plain effect, so `Require` fetches it
  // from the template's node.
  UnionAuto =
      MakePool<DeactiveFXPool_AutoUnion>(parent, "UnionAutoFXPool", fx.UnionAutoFX->Require<FXLobbyAutoUnion>(), 1, 1);
  BeastUncage = MakePool<BeastCagePool>(parent, "BeastUncageFXPool", fx.BeastUncageFX->Require<ItemBeastCage>(), 20, 5);

  // Projectile pools are made by their own factory, which is given a projectile type in place of a
  // template. It returns a reference, and the members need its address.
  const auto shots = [&parent](eProjectileType type, const char* name, int first, int grow) {
    return &ProjectilePool::CreatePool(type, name, &parent, first, grow);
  };
  // Completes the three troop sets: each now has its five effects and its missiles.
  Plain.Missile = shots(eProjectileType::Troop_Missile, "TroopMissileProjectilePool", 20, 10);
  Space.Missile = shots(eProjectileType::Troop_Missile_BySpace, "TroopMissileProjectileBySpacePool", 20, 10);
  Evil.Missile = shots(eProjectileType::Troop_Missile_ByEvil, "TroopMissileProjectileByEvilPool", 20, 10);
  MechaKaijuBreath = shots(eProjectileType::Beast_MechaKaijuBreath, "MechaKaijuBreathProjectilePool", 2, 1);
}

// Every theme other than `Space` and `Evil` falls back to the plain set, so a new theme works
// without pools of its own. The result refers to a member and is chosen anew at each call, so a
// caller that keeps it past a stage change may hold the set of the former theme.
const HostPools::TroopPools& HostPools::OfCurrentTheme() const {
  const eMapTheme theme = GameHost::BattleMapGenerator().GetCurrentStageMapTheme();
  return theme == eMapTheme::Space ? Space : theme == eMapTheme::Evil ? Evil : Plain;
}

// The accessors from here to the breath projectiles ignore the theme. They return references, so
// callers share one pool and must not treat it as their own.
DeactiveFXPool& GameHost::BeastLockFXPool() { return *Pools().BeastLock; }
DeactiveFXPool& GameHost::BeastUnlockFXPool() { return *Pools().BeastUnlock; }
DeactiveFXPool& GameHost::BuildingDmgFXPool() { return *Pools().BuildingDmg; }
DeactiveFXPool& GameHost::BeastDmgFXPool() { return *Pools().BeastDmg; }
DeactiveFXPool& GameHost::BeastDmgExpFXPool() { return *Pools().BeastDmgExp; }
DeactiveFXPool& GameHost::BeastStepFXPool() { return *Pools().BeastStep; }
DeactiveFXPool& GameHost::BeastShieldAtkFXPool() { return *Pools().BeastShieldAtk; }
DeactiveFXPool& GameHost::BuildingDeathSmallFXPool() { return *Pools().BuildingDeathSmall; }
DeactiveFXPool& GameHost::WreckDeathLargeFXPool() { return *Pools().WreckDeathLarge; }
DeactiveFXPool& GameHost::WreckDamagedByBuildingTypePool() { return *Pools().WreckDamagedByBuildingType; }
DeactiveFXPool& GameHost::WreckDamagedByRockTypePool() { return *Pools().WreckDamagedByRockType; }
DeactiveFXPool& GameHost::UnionNormalFXPool() { return *Pools().UnionNormal; }
DeactiveFXPool& GameHost::UnionMutantFXPool() { return *Pools().UnionMutant; }
DeactiveFXPool& GameHost::UnionOverFXPool() { return *Pools().UnionOver; }
DeactiveFXPool& GameHost::TroopFlyingDeathFXPool() { return *Pools().TroopFlyingDeath; }
DeactiveFXPool& GameHost::SupportFireHealInRageFXPool() { return *Pools().HealInRange; }
DeactiveFXPool& GameHost::BeastProjectileDropFXPool() { return *Pools().BeastProjectileDrop; }
DeactiveFXPool& GameHost::TownBreakFXPool() { return *Pools().TownBreak; }
DeactiveFXPool_AutoUnion& GameHost::UnionAutoFXPool() { return *Pools().UnionAuto; }
BeastCagePool& GameHost::BeastUncageFXPool() { return *Pools().BeastUncage; }
// In this and the next two lines the return type names the class, as it stands outside the scope
// of `GameHost`. Inside that scope the same name finds the accessor instead.
GoldCoinPool& GameHost::GoldCoinPool() { return *Pools().Gold; }
CandyPool& GameHost::CandyPool() { return *Pools().Candy; }
MeatPool& GameHost::MeatPool() { return *Pools().Meat; }
ProjectilePool& GameHost::MechaKaijuBreathProjectilePool() { return *Pools().MechaKaijuBreath; }

// The troop accessors look up the theme at every call, so shots fired after a change of theme take
// the new look without any pool being rebuilt.
DeactiveFXPool& GameHost::Troop_GroundShootFXPool() { return *Pools().OfCurrentTheme().GroundShoot; }
DeactiveFXPool& GameHost::Troop_FlyShootFXPool() { return *Pools().OfCurrentTheme().FlyShoot; }
DeactiveFXPool& GameHost::TroopFireLocusFXPool() { return *Pools().OfCurrentTheme().FireLocus; }
DeactiveFXPool& GameHost::TroopMissileShootFXPool() { return *Pools().OfCurrentTheme().MissileShoot; }
DeactiveFXPool& GameHost::TroopMissileHitFXPool() { return *Pools().OfCurrentTheme().MissileHit; }
// The missile comes from the same set as its shoot and hit effects, so the three match as long as
// the theme does not change in flight.
ProjectilePool& GameHost::Troop_MissileProjectilePool() { return *Pools().OfCurrentTheme().Missile; }

}  // namespace skarn
