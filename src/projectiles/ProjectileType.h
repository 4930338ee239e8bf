/*
 * Names the kinds of projectile, which serve as keys for the shared descriptors. The order carries
 * meaning, because the factory picks out the normal attacks by comparing values.
 */
#pragma once

namespace skarn {

enum class eProjectileType {
  None,
  Beast_TankerAndClose,
  Beast_Long,
  Beast_Fly,
  Beast_TankerAndClose_GodSeries,
  // Upper limit of the normal attacks. A new one belongs above this line, and anything else below
  // it, or it gets the wrong class of descriptor.
  Beast_MechaKaijuBreath,
  Skill_SonicBoom,
  Skill_ThunderDrop,
  Skill_ThrowBolt,
  Skill_ThrowRock,
  Skill_CarpetBoming,
  Skill_Cyclone,
  Skill_PowerWave,
  Skill_ElectricWave,
  Skill_StrongFist,
  Skill_BoneRain,
  Skill_FireMissile,
  Skill_LaserBeam,
  Skill_PrickleRise,
  Skill_PrickleDrop,
  Skill_BatCyclone,
  Skill_TurtlePrickle,
  Skill_BuckshotMissile,
  Skill_BeamRain,
  Skill_GatlingGun,
  Skill_SlashNo,
  Skill_SlashMu,
  Skill_ThunderRadiationNo,
  Skill_ThunderRadiationMu,
  Skill_SwordFlappingNo,
  Skill_SwordFlappingMu,
  Skill_EnergyWave,
  SupportFire_DropFire,
  SupportFire_Healer,
  SupportFire_Attacker,
  SupplyBox_Meteor,
  Troop_Missile,
  Troop_Missile_BySpace,
  Troop_Missile_ByEvil,
  BossGeneral_Missile,
  BossGeneral_Missile_Back
};

}  // namespace skarn
