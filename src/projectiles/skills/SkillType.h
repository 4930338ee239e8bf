#pragma once

namespace skarn {

// Those ending in No and Mu are the normal and the mutant form of one skill.
enum class eSkillType {
  NoSkill,
  Rush,
  AttackGoldUp,
  AttackGoldUpWhole,
  OffensePowerUp,
  OffensePowerUpWhole,
  AttackSpeedUp,
  AttackSpeedUpWhole,
  HealSelf,
  HealWhole,
  SonicBoom,
  ThunderDrop,
  Cyclone,
  ThrowBolt,
  CarpetBoming,
  ElectricWave,
  ThrowRock,
  PowerWave,
  LaserBeam,
  StrongFist,
  FireMissile,
  HealSelf_OnAttack,
  BoneRain,
  PrickleRise,
  PrickleDrop,
  BatCyclone,
  TurtlePrickle,
  BuckshotMissileNo,
  BuckshotMissileMu,
  BeamRainNo,
  BeamRainMu,
  GatlingGunNo,
  GatlingGunMu,
  SlashNo,
  SlashMu,
  ThunderRadiationNo,
  ThunderRadiationMu,
  SwordFlappingNo,
  SwordFlappingMu,
  EnergyWave,
  RushAttack
};

// When a skill is tried: on passing a try spot, or on being able to attack.
enum class eSkillActTermsType { None, Move, Attack };

}  // namespace skarn
