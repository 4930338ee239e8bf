/*
 * Gathers handles to shared templates so that game code can reach them by member name instead of
 * by path. The type of a handle tells how its effect is to be used: FXDeactiveSelf for those lent
 * out by pools, FXDestroySelf for those made for a single showing, and a bare Node where neither
 * applies. Nothing here assigns the members; they start empty and are filled through Declare,
 * whose list in the source file has to match this one.
 */
#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace skarn {

// A Ref member needs no more than the class name, which keeps the effects' headers out of whatever
// includes this one. Code that follows such a handle to the effect has to include the effect's own
// header.
class FXDeactiveSelf;
class FXDestroySelf;

// The effect and item templates, by role. Content fills it; the game only reads it.
class FXElements : public Component {
 public:
  // Effects that are kept in pools.
  Ref<FXDeactiveSelf> BeastDamagedFX, BeastDamagedExpFX, BeastStepFX, BeastProjectileDropFX;
  Ref<FXDeactiveSelf> BuildingDamagedFX;
  Ref<FXDeactiveSelf> WreckDamagedByBuildingTypeFX, WreckDamagedByRockTypeFX;
  Ref<FXDeactiveSelf> BuildingSmallDeathFX;
  Ref<FXDeactiveSelf> WreckDeathLargeFX, TownBreakFX;
  // Troop effects come in three sets: plain, BySpace and ByEvil. Five roles exist in all three:
  // locus, ground shot, fly shot, missile shot and missile hit. TroopFlyingDeathFX has no
  // counterpart in the other two, so code that picks by set has to treat it apart.
  Ref<FXDeactiveSelf> TroopShootLocusFX, Troop_GroundShootFX, Troop_FlyShootFX, Troop_Missile_ShootFX;
  Ref<FXDeactiveSelf> TroopFlyingDeathFX, Troop_Missile_HitFX, TroopShootLocusBySpaceFX, TroopGroundShootBySpaceFX;
  Ref<FXDeactiveSelf> TroopFlyShootBySpaceFX, TroopMissileShootBySpaceFX, TroopMissileHitBySpaceFX;
  Ref<FXDeactiveSelf> TroopShootLocusByEvilFX, TroopGroundShootByEvilFX, TroopFlyShootByEvilFX;
  Ref<FXDeactiveSelf> TroopMissileShootByEvilFX, TroopMissileHitByEvilFX;
  Ref<FXDeactiveSelf> SupportFireHealInRangeFX, SupportFireShieldFX, SupportFireShieldAtkFX;
  Ref<FXDeactiveSelf> Lock;
  Ref<FXDeactiveSelf> Unlock;
  Ref<FXDeactiveSelf> UnionNormalFX, UnionMutantFX, UnionOverFX;

  // Effects that are made for one showing.
  Ref<FXDestroySelf> WreckDamagedByBeastSkillFX;
  Ref<FXDestroySelf> BossMaceHitFX, BossMaceGroundHitFX, BossSlasherHitFX, BossRocketHitFX, BossAudioManiaHitFX;
  Ref<FXDestroySelf> BossGreenLightHit1FX, BossGreenLightHit2FX, BossEvilKingHit1FX, BossEvilKingHit2FX;
  Ref<FXDestroySelf> BossLastHit1FX, BossLastHit2FX, BossDeathExpFX;
  Ref<FXDestroySelf> SupplyBoxOpen_GoldFX, SupplyBoxOpen_SuperGoldFX, SupplyBoxOpen_MeatFX, SupplyBoxOpen_CandyFX;
  Ref<FXDestroySelf> SupplyBoxOpen_HealFX, SupplyBoxOpen_SuperHealFX, SupplyBoxOpen_MeteorFX;
  Ref<FXDestroySelf> SupplyBoxOpen_SpeedUpFX, SupplyBoxOpen_AdsWatchFX, SupplyBox_HealFX, SupplyBox_SuperHealFX;
  // Skill effects follow a loose pattern: "Active" names the skill itself, "Hit" its impact, and a
  // 2 marks a second variant of the same role.
  Ref<FXDestroySelf> BeastSkillRushFX, BeastSkillRushAttackFX, BeastSkillGoldUpByAttackFX;
  Ref<FXDestroySelf> BeastSkillWholeBeastGoldUpByAttackFX, BeastSkillAttackGoldUpCircleFX;
  Ref<FXDestroySelf> BeastSkillOffensePowerUpFX, BeastSkillOffensePowerUp2FX;
  Ref<FXDestroySelf> BeastSkillWholeBeastOffensePowerUpFX, BeastSkillOffensePowerUpCircleFX;
  Ref<FXDestroySelf> BeastSkillAttackSpeedUpFX, BeastSkillAttackSpeedUp2FX, BeastSkillAttackSpeedUpCircleFX;
  Ref<FXDestroySelf> BeastSkillHealSelfFX, BeastSkillHealSelf2FX, BeastSkillHealSelfOnAttackFX;
  Ref<FXDestroySelf> BeastSkillHealSelfOnAttack2FX, BeastSkillHealWholeBeastFX, BeastSkillSonicBoomActiveFX;
  Ref<FXDestroySelf> BeastSkillSonicBoomHitFX, BeastSkillSonicBoomHit2FX, BeastSkillThunderDropActiveFX;
  Ref<FXDestroySelf> BeastSkillThunderDropHitFX, BeastSkillThunderDropHit2FX, BeastSkillCycloneActiveFX;
  Ref<FXDestroySelf> BeastSkillCycloneHitFX, BeastSkillCycloneHit2FX, BeastSkillThrowBoltActiveFX;
  // CarpetBombing has an active effect but no hit effect in this list.
  Ref<FXDestroySelf> BeastSkillThrowBoltHitFx, BeastSkillThrowBoltHit2Fx, BeastSkillCarpetBombingActiveFX;
  Ref<FXDestroySelf> BeastSkillElectricWaveActiveFX, BeastSkillElectricWaveHitFX, BeastSkillElectricWaveHit2FX;
  // ThrowRock has a single hit effect, as does EnergyWave further down, while the other skills
  // with a "Hit" member have a second one. Code that chooses between two variants needs a case for
  // these.
  Ref<FXDestroySelf> BeastSkillThrowRockActiveFX, BeastSkillThrowRockHitFX, BeastSkillBoneRainHitFX;
  Ref<FXDestroySelf> BeastSkillBoneRainHit2FX, BeastSkillLaserBeamHitFX, BeastSkillLaserBeamHit2FX;
  Ref<FXDestroySelf> BeastSkillBatCycloneHitFX, BeastSkillBatCycloneHit2FX, BeastSkillBuckshotMissileHitFX;
  Ref<FXDestroySelf> BeastSkillBuckshotMissileHit2FX, BeastSkillBeamRainHitFX, BeastSkillBeamRainHit2FX;
  Ref<FXDestroySelf> BeastSkillGatlingGunHitFX, BeastSkillGatlingGunHit2FX, BeastSkillSlashHitFX;
  Ref<FXDestroySelf> BeastSkillSlashHit2FX, BeastSkillThunderRadiationHitFX, BeastSkillThunderRadiationHit2FX;
  Ref<FXDestroySelf> BeastSkillSwordFlappingHitFX, BeastSkillSwordFlappingHit2FX, BeastSkillEnergyWaveHitFX;
  Ref<FXDestroySelf> SupportFireDropFireExpFX;
  Ref<FXDestroySelf> OverClockFX;

  // With a bare Node the type promises no component, so the user has to look up what it needs on
  // the clone. UnionAutoFX and BeastUncageFX belong here too, although their names end like those
  // of the effects above.
  Ref<Node> GoldCoin, CandyIcon, MeatIcon, GaugeBar, SupportFireFlyHealer, SupportFireFlyAttacker;
  Ref<Node> UnionAutoFX, BeastUncageFX, BattleSupplyBox;
  Look PawnOutLineFX;
  // Content decides the length, which may be zero, so an index has to be drawn from size().
  std::vector<Sprite> ProbDebris;

  void Declare(Fields& fields) override;
};

}  // namespace skarn
