/*
 * Builds one shared descriptor per projectile type and hands it out by type afterwards. Initialize
 * reads two tables: the first gives a type its shot, effects and sounds, and the second adds a
 * pair of looks, plain and mutant, to skills already built from the first. Lookups then return the
 * stored object itself, not a copy, so a change made through one reference is seen by whoever else
 * holds that descriptor. The map owns the descriptors, and a second Initialize would replace them
 * and leave earlier pointers dangling.
 */
#include "projectiles/ProjectileResFactory.h"

#include "app/App.h"
#include "app/effects/FXDeactiveSelf.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "data/records/BeastID.h"
#include "engine/core/Errors.h"
#include "projectiles/ProjectilePlayerElements.h"

namespace skarn {

namespace {

// The template of an effect in the registry, of whichever kind.
class Effect {
 public:
  // Stands for a missing effect: a row that writes {} or leaves the column out ends up with an
  // empty node.
  Effect() = default;
  // Implicit on purpose, so that a table row can name registry members of different component
  // types in the same column. It keeps the node that carries the component, and an empty reference
  // becomes an empty node instead of being dereferenced.
  template <class Kind>
  Effect(const Ref<Kind>& effect) : node(effect ? &effect->Owner() : nullptr) {}
  // Lets Initialize assign an Effect straight to the Ref<Node> fields of a descriptor.
  operator Ref<Node>() const { return node; }

 private:
  Ref<Node> node;
};

// One table row, filled by position. Hit comes before Active, so a type with only an active effect
// must hold the place with {}, as Skill_CarpetBoming does, and one with sounds but no active
// effect does the same, as SupportFire_Healer does. Columns left off the end stay empty.
struct Recipe {
  eProjectileType Type;
  Ref<ProjectilePlayer> Shot;
  Effect Hit, Active;
  std::vector<std::string> Sounds;
};

// A skill whose mutant shoots something else.
struct MutantRecipe {
  // Must also have a row in Recipes, since the descriptor is fetched with Get, which fails for an
  // unknown type.
  eProjectileType Type;
  // Turned into a beast ID by BeastIDOfGrade; it is not an ID itself.
  int Grade;
  Ref<ProjectilePlayer> Shot;
  // There is no active effect here because a Variant has no place for one, so the plain and the
  // mutant shot share the one in the descriptor.
  Effect Hit;
};

using enum eProjectileType;

// Every type but None has a row. If a type were listed twice, the later row would win, because
// Initialize assigns by key.
std::vector<Recipe> Recipes(const ProjectilePlayerElements& shots, const FXElements& fx) {
  return {
      {Beast_TankerAndClose, shots.ProjectilePlayer_Beast_TankerAndClose},
      {Beast_Long, shots.ProjectilePlayer_Beast_Long_Normal},
      {Beast_Fly, shots.ProjectilePlayer_Beast_Fly_Normal},
      {Beast_TankerAndClose_GodSeries, shots.ProjectilePlayer_Beast_TankerAndClose_GodSeries},
      {Beast_MechaKaijuBreath, shots.ProjectilePlayer_Beast_MechaKaijuBreath},
      {Skill_SonicBoom, shots.ProjectilePlayer_Skill_SonicBoom, fx.BeastSkillSonicBoomHitFX,
       fx.BeastSkillSonicBoomActiveFX},
      {Skill_ThunderDrop, shots.ProjectilePlayer_Skill_ThunderDrop, fx.BeastSkillThunderDropHitFX,
       fx.BeastSkillThunderDropActiveFX},
      {Skill_ThrowBolt, shots.ProjectilePlayer_Skill_ThrowBolt, fx.BeastSkillThrowBoltHitFx,
       fx.BeastSkillThrowBoltActiveFX},
      {Skill_ThrowRock, shots.ProjectilePlayer_Skill_ThrowRock, fx.BeastSkillThrowRockHitFX,
       fx.BeastSkillThrowRockActiveFX},
      {Skill_CarpetBoming, shots.ProjectilePlayer_Skill_CarpetBoming, {}, fx.BeastSkillCarpetBombingActiveFX},
      {Skill_Cyclone, shots.ProjectilePlayer_Skill_Cyclone, fx.BeastSkillCycloneHitFX, fx.BeastSkillCycloneActiveFX},
      {Skill_PowerWave, shots.ProjectilePlayer_Skill_PowerWave, fx.WreckDamagedByBeastSkillFX},
      {Skill_ElectricWave, shots.ProjectilePlayer_Skill_ElectricWave, fx.BeastSkillElectricWaveHitFX,
       fx.BeastSkillElectricWaveActiveFX},
      {Skill_StrongFist, shots.ProjectilePlayer_Skill_StrongFist, fx.WreckDamagedByBeastSkillFX},
      {Skill_BoneRain, shots.ProjectilePlayer_Skill_BoneRain, fx.BeastSkillBoneRainHitFX},
      {Skill_FireMissile, shots.ProjectilePlayer_Skill_FireMissile, fx.WreckDamagedByBeastSkillFX},
      {Skill_LaserBeam, shots.ProjectilePlayer_Skill_LaserBeam, fx.BeastSkillLaserBeamHitFX},
      {Skill_PrickleRise, shots.ProjectilePlayer_Skill_PrickleRise},
      {Skill_PrickleDrop, shots.ProjectilePlayer_Skill_PrickleDrop},
      {Skill_BatCyclone, shots.ProjectilePlayer_Skill_BatCyclone, fx.BeastSkillBatCycloneHitFX},
      {Skill_TurtlePrickle, shots.ProjectilePlayer_Skill_TurtlePrickle, fx.BeastSkillThunderDropHitFX},
      {Skill_BuckshotMissile, shots.ProjectilePlayer_Skill_BuckShotMissile, fx.BeastSkillBuckshotMissileHitFX},
      {Skill_BeamRain, shots.ProjectilePlayer_Skill_BeamRain, fx.BeastSkillBeamRainHitFX},
      {Skill_GatlingGun, shots.ProjectilePlayer_Skill_GatlingGun, fx.BeastSkillGatlingGunHitFX},
      {Skill_SlashNo, shots.ProjectilePlayer_Skill_Slash, fx.BeastSkillSlashHitFX},
      {Skill_SlashMu, shots.ProjectilePlayer_Skill_Slash, fx.BeastSkillSlashHitFX},
      {Skill_ThunderRadiationNo, shots.ProjectilePlayer_Skill_ThunderRadiation, fx.BeastSkillThunderRadiationHitFX},
      {Skill_ThunderRadiationMu, shots.ProjectilePlayer_Skill_ThunderRadiation, fx.BeastSkillThunderRadiationHitFX},
      {Skill_SwordFlappingNo, shots.ProjectilePlayer_Skill_SwordFlapping, fx.BeastSkillSwordFlappingHitFX},
      {Skill_SwordFlappingMu, shots.ProjectilePlayer_Skill_SwordFlapping, fx.BeastSkillSwordFlappingHitFX},
      {Skill_EnergyWave, shots.ProjectilePlayer_Skill_EnergyWave, fx.BeastSkillEnergyWaveHitFX},
      {SupportFire_DropFire, shots.ProjectilePlayer_SupportFire_DropFire, fx.SupportFireDropFireExpFX},
      {SupportFire_Healer,
       shots.ProjectilePlayer_SupportFire_Healer,
       fx.SupportFireHealInRangeFX,
       {},
       {"Battle_Support_Healer_Skill_Hit"}},
      {SupportFire_Attacker,
       shots.ProjectilePlayer_SupportFire_Attacker,
       fx.BuildingDamagedFX,
       {},
       {"Battle_Support_Attacker_SkillHit_01", "Battle_Support_Attacker_SkillHit_02"}},
      {SupplyBox_Meteor, shots.ProjectilePlayer_SupplyBox_Meteor, fx.BuildingDamagedFX},
      {Troop_Missile, shots.ProjectilePlayer_Troop_Missile},
      {Troop_Missile_BySpace, shots.ProjectilePlayer_Troop_Missile_BySpace},
      {Troop_Missile_ByEvil, shots.ProjectilePlayer_Troop_Missile_ByEvil},
      {BossGeneral_Missile, shots.ProjectilePlayer_Boss_General_Missile},
      {BossGeneral_Missile_Back, shots.ProjectilePlayer_Boss_General_Missile_Back},
  };
}

// The No and Mu forms of a skill are separate types with separate descriptors, so each needs its
// own row even where grade, shot and effect are the same.
std::vector<MutantRecipe> MutantRecipes(const ProjectilePlayerElements& shots, const FXElements& fx) {
  return {
      {Skill_SonicBoom, 7, shots.ProjectilePlayer_Skill_SonicBoom2, fx.BeastSkillSonicBoomHit2FX},
      {Skill_ThunderDrop, 18, shots.ProjectilePlayer_Skill_ThunderDrop2, fx.BeastSkillThunderDropHit2FX},
      {Skill_ThrowBolt, 8, shots.ProjectilePlayer_Skill_ThrowBolt2, fx.BeastSkillThrowBoltHit2Fx},
      {Skill_Cyclone, 15, shots.ProjectilePlayer_Skill_Cyclone2, fx.BeastSkillCycloneHit2FX},
      {Skill_ElectricWave, 2, shots.ProjectilePlayer_Skill_ElectricWave2, fx.BeastSkillElectricWaveHit2FX},
      {Skill_StrongFist, 13, shots.ProjectilePlayer_Skill_StrongFist2, fx.WreckDamagedByBeastSkillFX},
      {Skill_BoneRain, 19, shots.ProjectilePlayer_Skill_BoneRain2, fx.BeastSkillBoneRainHit2FX},
      {Skill_FireMissile, 11, shots.ProjectilePlayer_Skill_FireMissile2, fx.WreckDamagedByBeastSkillFX},
      {Skill_LaserBeam, 20, shots.ProjectilePlayer_Skill_LaserBeam2, fx.BeastSkillLaserBeamHit2FX},
      {Skill_BatCyclone, 23, shots.ProjectilePlayer_Skill_BatCyclone2, fx.BeastSkillBatCycloneHit2FX},
      {Skill_TurtlePrickle, 24, shots.ProjectilePlayer_Skill_TurtlePrickle2, fx.BeastSkillThunderDropHit2FX},
      {Skill_BuckshotMissile, 26, shots.ProjectilePlayer_Skill_BuckShotMissile2, fx.BeastSkillBuckshotMissileHit2FX},
      {Skill_BeamRain, 27, shots.ProjectilePlayer_Skill_BeamRain2, fx.BeastSkillBeamRainHit2FX},
      {Skill_GatlingGun, 29, shots.ProjectilePlayer_Skill_GatlingGun2, fx.BeastSkillGatlingGunHit2FX},
      {Skill_SlashNo, 30, shots.ProjectilePlayer_Skill_Slash2, fx.BeastSkillSlashHit2FX},
      {Skill_SlashMu, 30, shots.ProjectilePlayer_Skill_Slash2, fx.BeastSkillSlashHit2FX},
      {Skill_ThunderRadiationNo, 32, shots.ProjectilePlayer_Skill_ThunderRadiation2,
       fx.BeastSkillThunderRadiationHit2FX},
      {Skill_ThunderRadiationMu, 32, shots.ProjectilePlayer_Skill_ThunderRadiation2,
       fx.BeastSkillThunderRadiationHit2FX},
      {Skill_SwordFlappingNo, 33, shots.ProjectilePlayer_Skill_SwordFlapping2, fx.BeastSkillSwordFlappingHit2FX},
      {Skill_SwordFlappingMu, 33, shots.ProjectilePlayer_Skill_SwordFlapping2, fx.BeastSkillSwordFlappingHit2FX},
  };
}

}  // namespace

void ProjectileResFactory::Initialize() {
  const ProjectilePlayerElements& shots = *App::Instance().ProjectilePlayerElements;
  const FXElements& fx = *App::Instance().FXElements;

  // This loop has to finish before the mutant loop, which looks up the descriptors made here and
  // copies their prefabs.
  for (const Recipe& recipe : Recipes(shots, fx)) {
    // Relies on the order of eProjectileType: the normal attacks come first and
    // Beast_MechaKaijuBreath is the last of them. Beast_Fly passes, while Skill_SonicBoom, the
    // next value after the limit, does not.
    const bool isNormalAttack = recipe.Type <= Beast_MechaKaijuBreath;
    // Both branches end up as a pointer to ProjectileRes; its virtual destructor lets the map
    // delete the derived kind correctly.
    auto res = isNormalAttack ? std::make_unique<ProjectileRes_Beast>() : std::make_unique<ProjectileRes>();
    res->ProjectilePrefab = recipe.Shot;
    res->ActiveFXPrefab = recipe.Active;
    res->EndPerformFXPrefab = recipe.Hit;
    res->SoundFileNames = recipe.Sounds;
    projectileResources[recipe.Type] = std::move(res);
  }
  for (const MutantRecipe& mutant : MutantRecipes(shots, fx)) {
    ProjectileRes& res = Get(mutant.Type);
    // The table gives only the grade; the plain ID comes from it, and the mutant ID from the plain
    // one.
    const int plainID = BeastIDOfGrade(mutant.Grade);
    // The plain look is stored as a variant too, because switching overwrites the descriptor's own
    // prefabs and a plain beast must be able to get its look back after a mutant. For
    // Skill_SonicBoom, grade 7 yields the plain ID with ProjectilePlayer_Skill_SonicBoom and the
    // mutant ID with ProjectilePlayer_Skill_SonicBoom2.
    res.Variants = {{plainID, res.ProjectilePrefab, res.EndPerformFXPrefab},
                    {MutantBeastID(plainID), mutant.Shot, mutant.Hit}};
  }
}

// Uses find and not the map's own operator[], which would insert an empty entry for an unknown
// type.
ProjectileRes* ProjectileResFactory::operator[](eProjectileType type) const {
  const auto found = projectileResources.find(type);
  return found == projectileResources.end() ? nullptr : found->second.get();
}

ProjectileRes& ProjectileResFactory::Get(eProjectileType type) const {
  ProjectileRes* res = (*this)[type];
  // Fail must not return, since the next line dereferences the pointer. The number in the message
  // is the position in eProjectileType, counted from None as 0.
  if (!res) Fail("there is no projectile of type " + std::to_string(static_cast<int>(type)));
  return *res;
}

// Changes the shared descriptor although the method is const, since the constness of the map does
// not reach what its pointers own. Call it again before using the type for another beast: the
// reference from an earlier call shows the latest look.
ProjectileRes& ProjectileResFactory::GetProjectileResByBeastID(eProjectileType type, int beastId) const {
  ProjectileRes& res = Get(type);
  res.ChangeProjectilePrefabByBeastId(beastId);
  return res;
}

}  // namespace skarn
