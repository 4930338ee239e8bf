/*
 * Registers the component and hands its members to the field system, through which content
 * supplies the templates. No game logic runs here. The header merely forward-declares the two
 * effect types, and their full definitions are included here, where the fields are bound.
 */
#include "app/resources/FXElements.h"

#include "app/effects/FXDeactiveSelf.h"
#include "app/effects/FXDestroySelf.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(FXElements);

// The calls follow the header's declarations line by line, so the two can be compared directly. A
// member added there needs an entry here as well, or content cannot fill it and its handle stays
// null.
void FXElements::Declare(Fields& fields) {
  FIELDS(BeastDamagedFX, BeastDamagedExpFX, BeastStepFX, BeastProjectileDropFX);
  FIELDS(BuildingDamagedFX);
  FIELDS(WreckDamagedByBuildingTypeFX, WreckDamagedByRockTypeFX);
  FIELDS(BuildingSmallDeathFX);
  FIELDS(WreckDeathLargeFX, TownBreakFX);
  // The plain troop names partly carry underscores, as in Troop_GroundShootFX, while the BySpace
  // and ByEvil ones do not. FIELDS takes the members' own names, so the spelling has to match the
  // header exactly.
  FIELDS(TroopShootLocusFX, Troop_GroundShootFX, Troop_FlyShootFX, Troop_Missile_ShootFX);
  FIELDS(TroopFlyingDeathFX, Troop_Missile_HitFX, TroopShootLocusBySpaceFX, TroopGroundShootBySpaceFX);
  FIELDS(TroopFlyShootBySpaceFX, TroopMissileShootBySpaceFX, TroopMissileHitBySpaceFX);
  FIELDS(TroopShootLocusByEvilFX, TroopGroundShootByEvilFX, TroopFlyShootByEvilFX);
  FIELDS(TroopMissileShootByEvilFX, TroopMissileHitByEvilFX);
  FIELDS(SupportFireHealInRangeFX, SupportFireShieldFX, SupportFireShieldAtkFX);
  FIELDS(Lock);
  FIELDS(Unlock);
  FIELDS(UnionNormalFX, UnionMutantFX, UnionOverFX);
  // From here down to OverClockFX the handles are FXDestroySelf, where those above are
  // FXDeactiveSelf. Moving a member from one group to the other changes which component its
  // template has to carry.
  FIELDS(WreckDamagedByBeastSkillFX);
  FIELDS(BossMaceHitFX, BossMaceGroundHitFX, BossSlasherHitFX, BossRocketHitFX, BossAudioManiaHitFX);
  FIELDS(BossGreenLightHit1FX, BossGreenLightHit2FX, BossEvilKingHit1FX, BossEvilKingHit2FX);
  FIELDS(BossLastHit1FX, BossLastHit2FX, BossDeathExpFX);
  // The SupplyBoxOpen_ names and the SupplyBox_ names two lines below are separate members:
  // SupplyBoxOpen_HealFX and SupplyBox_HealFX may hold different templates.
  FIELDS(SupplyBoxOpen_GoldFX, SupplyBoxOpen_SuperGoldFX, SupplyBoxOpen_MeatFX, SupplyBoxOpen_CandyFX);
  FIELDS(SupplyBoxOpen_HealFX, SupplyBoxOpen_SuperHealFX, SupplyBoxOpen_MeteorFX);
  FIELDS(SupplyBoxOpen_SpeedUpFX, SupplyBoxOpen_AdsWatchFX, SupplyBox_HealFX, SupplyBox_SuperHealFX);
  FIELDS(BeastSkillRushFX, BeastSkillRushAttackFX, BeastSkillGoldUpByAttackFX);
  FIELDS(BeastSkillWholeBeastGoldUpByAttackFX, BeastSkillAttackGoldUpCircleFX);
  FIELDS(BeastSkillOffensePowerUpFX, BeastSkillOffensePowerUp2FX);
  FIELDS(BeastSkillWholeBeastOffensePowerUpFX, BeastSkillOffensePowerUpCircleFX);
  FIELDS(BeastSkillAttackSpeedUpFX, BeastSkillAttackSpeedUp2FX, BeastSkillAttackSpeedUpCircleFX);
  FIELDS(BeastSkillHealSelfFX, BeastSkillHealSelf2FX, BeastSkillHealSelfOnAttackFX);
  FIELDS(BeastSkillHealSelfOnAttack2FX, BeastSkillHealWholeBeastFX, BeastSkillSonicBoomActiveFX);
  FIELDS(BeastSkillSonicBoomHitFX, BeastSkillSonicBoomHit2FX, BeastSkillThunderDropActiveFX);
  FIELDS(BeastSkillThunderDropHitFX, BeastSkillThunderDropHit2FX, BeastSkillCycloneActiveFX);
  FIELDS(BeastSkillCycloneHitFX, BeastSkillCycloneHit2FX, BeastSkillThrowBoltActiveFX);
  // The two hit effects of ThrowBolt end in "Fx" where their neighbours end in "FX".
  FIELDS(BeastSkillThrowBoltHitFx, BeastSkillThrowBoltHit2Fx, BeastSkillCarpetBombingActiveFX);
  FIELDS(BeastSkillElectricWaveActiveFX, BeastSkillElectricWaveHitFX, BeastSkillElectricWaveHit2FX);
  FIELDS(BeastSkillThrowRockActiveFX, BeastSkillThrowRockHitFX, BeastSkillBoneRainHitFX);
  FIELDS(BeastSkillBoneRainHit2FX, BeastSkillLaserBeamHitFX, BeastSkillLaserBeamHit2FX);
  FIELDS(BeastSkillBatCycloneHitFX, BeastSkillBatCycloneHit2FX, BeastSkillBuckshotMissileHitFX);
  FIELDS(BeastSkillBuckshotMissileHit2FX, BeastSkillBeamRainHitFX, BeastSkillBeamRainHit2FX);
  FIELDS(BeastSkillGatlingGunHitFX, BeastSkillGatlingGunHit2FX, BeastSkillSlashHitFX);
  FIELDS(BeastSkillSlashHit2FX, BeastSkillThunderRadiationHitFX, BeastSkillThunderRadiationHit2FX);
  FIELDS(BeastSkillSwordFlappingHitFX, BeastSkillSwordFlappingHit2FX, BeastSkillEnergyWaveHitFX);
  FIELDS(SupportFireDropFireExpFX);
  FIELDS(OverClockFX);
  // These are plain nodes, so the handle's type asks for no effect component on the template.
  FIELDS(GoldCoin, CandyIcon, MeatIcon, GaugeBar, SupportFireFlyHealer, SupportFireFlyAttacker);
  // One call may mix types: here three nodes, a look and a list of sprites, with the type taken
  // from the member itself.
  FIELDS(UnionAutoFX, BeastUncageFX, BattleSupplyBox, PawnOutLineFX, ProbDebris);
}

}  // namespace skarn
