/*
 * Gives each projectile template a named reference, so that code can pick one by member instead of
 * searching for it. The members fall into beast attacks, skills and the remaining shooters, and
 * Declare lists them in the same order. Beast ids are matched to the first group in
 * ProjectileRes_Beast::SetProjectilePrefabByBeastID.
 */
#pragma once

#include "projectiles/ProjectilePlayer.h"

namespace skarn {

// The registry of projectile templates. A skill whose name ends in 2 is the mutant's.
class ProjectilePlayerElements : public Component {
 public:
  // No beast id leads here in SetProjectilePrefabByBeastID; a descriptor has to hold it already.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_TankerAndClose;
  // Also without a beast id in that table, unlike the flying poison shot.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Poison;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Energy;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Wind;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Fire;
  // Shared by three pairs of beasts: 1000080, 1000160 and 1000260, each with the id one above.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Normal;
  // The first two lasers cross over between beasts: 1000200 and 1000291 fire this one, 1000201 and
  // 1000290 the second. The last digit of an id therefore doesn't tell which laser it gets.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Laser;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Laser2;
  // Both 1000340 and 1000341 fire this one.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Long_Laser3;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Poison;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Energy;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Wind;
  // Serves six beast ids, the most of any flying shot in that table.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Fire;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Normal;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Laser;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Laser2;
  // Here the two ids differ: 1000330 fires this one and 1000331 the next.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Planet;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_Fly_Planet2;
  // Fired by 1000310 and 1000311 in place of the general tanker and close-range shot.
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_TankerAndClose_GodSeries;
  Ref<ProjectilePlayer> ProjectilePlayer_Beast_MechaKaijuBreath;

  // A plain skill and its mutant version are separate references, and nothing here falls back from
  // one to the other.
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_SonicBoom;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_SonicBoom2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThunderDrop;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThunderDrop2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_Cyclone;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_Cyclone2;
  // Has no mutant version, so there is no second member to choose.
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThrowRock;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThrowBolt;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThrowBolt2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_CarpetBoming;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ElectricWave;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ElectricWave2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_PowerWave;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_StrongFist;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_StrongFist2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BoneRain;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BoneRain2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_FireMissile;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_FireMissile2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_LaserBeam;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_LaserBeam2;
  // The rising and dropping prickles are two skills, not a plain and mutant pair.
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_PrickleRise;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_PrickleDrop;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BatCyclone;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BatCyclone2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_TurtlePrickle;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_TurtlePrickle2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BuckShotMissile;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BuckShotMissile2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BeamRain;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_BeamRain2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_GatlingGun;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_GatlingGun2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_Slash;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_Slash2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThunderRadiation;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_ThunderRadiation2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_SwordFlapping;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_SwordFlapping2;
  Ref<ProjectilePlayer> ProjectilePlayer_Skill_EnergyWave;

  // From here on the shots don't belong to the beast id table.
  Ref<ProjectilePlayer> ProjectilePlayer_Boss_General_Missile;
  Ref<ProjectilePlayer> ProjectilePlayer_Boss_General_Missile_Back;
  Ref<ProjectilePlayer> ProjectilePlayer_SupportFire_DropFire;
  Ref<ProjectilePlayer> ProjectilePlayer_SupportFire_Healer;
  Ref<ProjectilePlayer> ProjectilePlayer_SupportFire_Attacker;
  Ref<ProjectilePlayer> ProjectilePlayer_SupplyBox_Meteor;
  Ref<ProjectilePlayer> ProjectilePlayer_Troop_Missile;
  Ref<ProjectilePlayer> ProjectilePlayer_Troop_Missile_BySpace;
  Ref<ProjectilePlayer> ProjectilePlayer_Troop_Missile_ByEvil;

  // Must name every reference above; one that is missing is not declared to Fields.
  void Declare(Fields& fields) override;
};

}  // namespace skarn
