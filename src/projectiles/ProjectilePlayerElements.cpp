/*
 * Registers the component that holds the projectile templates and declares its references by name.
 * The lists follow the header's groups and order, which makes the two easy to compare.
 * ProjectileRes_Beast reads the beast templates from here to choose what a beast's pool is filled
 * with.
 */
#include "projectiles/ProjectilePlayerElements.h"

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(ProjectilePlayerElements);

// The header and these lists are kept in step by hand. A new template needs a member there and its
// name here; a member left out still compiles but is not declared to Fields.
void ProjectilePlayerElements::Declare(Fields& fields) {
  // Beast attacks. Part of this group is matched to beast ids in SetProjectilePrefabByBeastID, so
  // a rename here has to be carried over to that table as well as to the header.
  FIELDS(ProjectilePlayer_Beast_TankerAndClose, ProjectilePlayer_Beast_Long_Poison, ProjectilePlayer_Beast_Long_Energy,
         ProjectilePlayer_Beast_Long_Wind, ProjectilePlayer_Beast_Long_Fire, ProjectilePlayer_Beast_Long_Normal,
         ProjectilePlayer_Beast_Long_Laser, ProjectilePlayer_Beast_Long_Laser2, ProjectilePlayer_Beast_Long_Laser3,
         ProjectilePlayer_Beast_Fly_Poison, ProjectilePlayer_Beast_Fly_Energy, ProjectilePlayer_Beast_Fly_Wind,
         ProjectilePlayer_Beast_Fly_Fire, ProjectilePlayer_Beast_Fly_Normal, ProjectilePlayer_Beast_Fly_Laser,
         ProjectilePlayer_Beast_Fly_Laser2, ProjectilePlayer_Beast_Fly_Planet, ProjectilePlayer_Beast_Fly_Planet2,
         ProjectilePlayer_Beast_TankerAndClose_GodSeries, ProjectilePlayer_Beast_MechaKaijuBreath);
  // Skills, with a mutant's version right after the plain one where it has its own. ThrowRock,
  // CarpetBoming, PowerWave, PrickleRise, PrickleDrop and EnergyWave stand alone.
  FIELDS(ProjectilePlayer_Skill_SonicBoom, ProjectilePlayer_Skill_SonicBoom2, ProjectilePlayer_Skill_ThunderDrop,
         ProjectilePlayer_Skill_ThunderDrop2, ProjectilePlayer_Skill_Cyclone, ProjectilePlayer_Skill_Cyclone2,
         ProjectilePlayer_Skill_ThrowRock, ProjectilePlayer_Skill_ThrowBolt, ProjectilePlayer_Skill_ThrowBolt2,
         ProjectilePlayer_Skill_CarpetBoming, ProjectilePlayer_Skill_ElectricWave, ProjectilePlayer_Skill_ElectricWave2,
         ProjectilePlayer_Skill_PowerWave, ProjectilePlayer_Skill_StrongFist, ProjectilePlayer_Skill_StrongFist2,
         ProjectilePlayer_Skill_BoneRain, ProjectilePlayer_Skill_BoneRain2, ProjectilePlayer_Skill_FireMissile,
         ProjectilePlayer_Skill_FireMissile2, ProjectilePlayer_Skill_LaserBeam, ProjectilePlayer_Skill_LaserBeam2,
         ProjectilePlayer_Skill_PrickleRise, ProjectilePlayer_Skill_PrickleDrop, ProjectilePlayer_Skill_BatCyclone,
         ProjectilePlayer_Skill_BatCyclone2, ProjectilePlayer_Skill_TurtlePrickle,
         ProjectilePlayer_Skill_TurtlePrickle2, ProjectilePlayer_Skill_BuckShotMissile,
         ProjectilePlayer_Skill_BuckShotMissile2, ProjectilePlayer_Skill_BeamRain, ProjectilePlayer_Skill_BeamRain2,
         ProjectilePlayer_Skill_GatlingGun, ProjectilePlayer_Skill_GatlingGun2, ProjectilePlayer_Skill_Slash,
         ProjectilePlayer_Skill_Slash2, ProjectilePlayer_Skill_ThunderRadiation,
         ProjectilePlayer_Skill_ThunderRadiation2, ProjectilePlayer_Skill_SwordFlapping,
         ProjectilePlayer_Skill_SwordFlapping2, ProjectilePlayer_Skill_EnergyWave);
  // Shots of bosses, support fire, supply boxes and troops.
  FIELDS(ProjectilePlayer_Boss_General_Missile, ProjectilePlayer_Boss_General_Missile_Back,
         ProjectilePlayer_SupportFire_DropFire, ProjectilePlayer_SupportFire_Healer,
         ProjectilePlayer_SupportFire_Attacker, ProjectilePlayer_SupplyBox_Meteor, ProjectilePlayer_Troop_Missile,
         ProjectilePlayer_Troop_Missile_BySpace, ProjectilePlayer_Troop_Missile_ByEvil);
}

}  // namespace skarn
