/*
 * Turns a projectile type into the numbers its shot needs, and works out the damage, healing and
 * gold that depend on the beast behind it. GetProjectileAttr finds the type in kShots, copies the
 * fixed values and asks AmountOf for the amount, which goes back to GameData for skills, support
 * fire and the supply box meteor. A beast's ordinary shot is reached by its ID instead, through
 * GetProjectileTypeByBeastID.
 */
#include <algorithm>

#include "actors/beasts/BattleBuffInfos.h"
#include "actors/beasts/Beast.h"
#include "actors/wrecks/Wreck.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/GameLink.h"
#include "projectiles/ProjectileAttr.h"
#include "projectiles/skills/BeastSkillAttr.h"

namespace skarn {
namespace {

using enum eProjectileType;

struct Direction {
  float x = 0, y = 0;
};

// These are not all of length 1: kLob is about 1.02 long and kDive about 1.41.
constexpr Direction kRight{1, 0}, kLob{1, 0.2f}, kDive{1, -1};

// The rows of kShots fill these fields by position, so a field that is moved or inserted here
// changes the meaning of the rows.
struct ShotRow {
  eProjectileType Type;
  Direction FireDir;
  float LimitMagnitude, Force, AffectRange, AffectPeriod;
  int AffectCount;
  float AffectDelay, MoveDist;
};

// Troops and bosses set the rest of their shots themselves.
constexpr ShotRow kShots[]{
    {Beast_TankerAndClose, kRight, 1, 35, 30, 0, 0, 0, 8},
    {Beast_Long, kRight, 1, 30, 10, 0, 0, 0, 0},
    {Beast_Fly, kRight, 1, 26, 4, 0, 0, 0, 0},
    {Beast_TankerAndClose_GodSeries, kRight, 0, 25, 30, 0.2f, 3, 0, 8},
    {Beast_MechaKaijuBreath, kRight, 0, 25, 30, 0.15f, 5, 0, 8},
    {Skill_SonicBoom, kRight, 0, 25, 5, 0.35f, 6, 0, 0},
    {Skill_ThunderDrop, kRight, 0, 15, 5, 0.5f, 4, 0, 0},
    {Skill_ThrowBolt, kLob, 0, 23, 6, 0, 0, 0, 15},
    {Skill_ThrowRock, kLob, 0, 18, 6, 0, 0, 0, 15},
    {Skill_CarpetBoming, kRight, 0, 6, 8, 0.3f, 4, 0, 0},
    {Skill_Cyclone, kRight, 0, 10, 5, 0.6f, 11, 0, 0},
    {Skill_PowerWave, kRight, 0, 17.5f, 5, 0, 0, 0, 30},
    {Skill_ElectricWave, kRight, 0, 20, 25, 0.2f, 10, 0, 0},
    {Skill_StrongFist, kRight, 0, 10, 10, 0, 0, 0, 0},
    {Skill_BoneRain, kRight, 0, 15, 5, 0.4f, 4, 0.8f, 0},
    {Skill_FireMissile, kRight, 0, 15, 5, 0, 0, 0, 0},
    {Skill_LaserBeam, kRight, 0, 20, 35, 0.2f, 10, 1.5f, 0},
    {Skill_PrickleRise, kRight, 0, 25, 5, 0, 0, 0, 0},
    {Skill_PrickleDrop, kRight, 0, 6, 12, 0.1f, 4, 0, 0},
    {Skill_BatCyclone, kRight, 0, 10, 5, 0.6f, 11, 0, 0},
    {Skill_TurtlePrickle, kRight, 0, 15, 5, 0.5f, 4, 0, 0},
    {Skill_BuckshotMissile, kRight, 0, 15, 20, 0, 1, 0, 0},
    {Skill_BeamRain, kRight, 0, 15, 5, 0.4f, 4, 0.8f, 0},
    {Skill_GatlingGun, kRight, 0, 15, 5, 0.2f, 5, 0, 0},
    {Skill_SlashNo, kRight, 0, 25, 5, 0, 0, 0, 0},
    {Skill_SlashMu, kRight, 0, 20, 25, 0.4f, 10, 0, 0},
    {Skill_ThunderRadiationNo, kRight, 0, 20, 30, 0.3f, 6, 0, 0},
    {Skill_ThunderRadiationMu, kRight, 0, 20, 30, 0.3f, 6, 0, 0},
    {Skill_SwordFlappingNo, kRight, 0, 20, 30, 0.15f, 8, 0.2f, 0},
    {Skill_SwordFlappingMu, kRight, 0, 20, 30, 0.15f, 8, 0.2f, 0},
    {Skill_EnergyWave, kRight, 0, 60, 35, 0, 0, 0, 50},
    {SupportFire_DropFire, kDive, 5, 11, 35, 0, 0, 0, 0},
    {SupportFire_Healer, {}, 0, 38, 8, 0, 0, 0, 0},
    {SupportFire_Attacker, kRight, 1, 20, 2, 0, 0, 0, 0},
    {SupplyBox_Meteor, {}, 0, 0, 15, 0.4f, 6, 0, 0},
    {Troop_Missile, {}, 0, 0, 5, 0, 1, 0, 0},
    {Troop_Missile_BySpace, {}, 0, 0, 0, 0, 0, 0, 0},
    {Troop_Missile_ByEvil, {}, 0, 0, 0, 0, 0, 0, 0},
    {BossGeneral_Missile, {}, 0, 20, 8, 0, 0, 0, 0},
    {BossGeneral_Missile_Back, {}, 0, 20, 8, 0, 0, 0, 0},
};

// Gives the amount of one hit, not of the whole shot. The skill test compares enum values, so it
// relies on the skills standing between Skill_SonicBoom and Skill_EnergyWave in eProjectileType. A
// type outside that range and without a case gets 0.
float AmountOf(const GameData& db, const ShotRow& shot, const Beast* owner) {
  if (shot.Type >= Skill_SonicBoom && shot.Type <= Skill_EnergyWave) {
    if (!owner) Fail("a skill's shot needs its beast");
    // Rows with AffectCount 0, such as Skill_ThrowRock, count as one hit; without the floor of 1
    // the amount would be divided by zero.
    return db.GetBeastSkillDamageAmount(*owner, std::max(shot.AffectCount, 1));
  }
  switch (shot.Type) {
    case SupportFire_DropFire: return db.GetSupportDropFirePower();
    case SupportFire_Healer: return db.GetSupportHealPower();
    case SupportFire_Attacker: return db.GetSupportAttackerPower();
    case SupplyBox_Meteor: return db.GetSupplyBoxMeteoDamageAmount(shot.AffectCount);
    default: return 0;
  }
}

}  // namespace

ProjectileAttrPtr GameData::GetProjectileAttr(eProjectileType type, Beast* projectileOwner) const {
  auto attr = std::make_shared<ProjectileAttr>();
  // Set before the lookup, so a type without a row still carries its owner beside otherwise
  // default values.
  if (projectileOwner) attr->Owner = &projectileOwner->Owner();
  const auto* shot =
      std::find_if(std::begin(kShots), std::end(kShots), [&](const ShotRow& row) { return row.Type == type; });
  if (shot == std::end(kShots)) return attr;

  attr->FireDir = {shot->FireDir.x, shot->FireDir.y};
  attr->LimitMagnitude = shot->LimitMagnitude;
  attr->Force = shot->Force;
  attr->AffectRange = shot->AffectRange;
  attr->AffectPeriod = shot->AffectPeriod;
  attr->AffectCount = shot->AffectCount;
  attr->AffectDelay = shot->AffectDelay;
  attr->MoveDist = shot->MoveDist;
  attr->AffectAmount = AmountOf(*this, *shot, projectileOwner);
  return attr;
}

ProjectileAttrPtr GameData::GetProjectileAttrByBeastID(int beastID) const {
  return GetProjectileAttr(GetProjectileTypeByBeastID(beastID));
}

eProjectileType GameData::GetProjectileTypeByBeastID(int beastID) const {
  const eBeastRole role = BeastDic[beastID].Role;
  // Tested before the role decides, so these IDs get the series shot whatever their role. Roles
  // other than Long and Fly end up at Beast_TankerAndClose.
  if (isTankerOrCleseTypeByGodSeries(beastID)) return Beast_TankerAndClose_GodSeries;
  return role == eBeastRole::Long ? Beast_Long : role == eBeastRole::Fly ? Beast_Fly : Beast_TankerAndClose;
}

bool GameData::isTankerOrCleseTypeByGodSeries(int nBeastID) {
  return nBeastID == 1000310 || nBeastID == 1000311 || nBeastID == 1000320 || nBeastID == 1000321;
}

float GameData::GetBeastSkillDamageAmount(const Beast& projectileOwner, int affectCount) {
  // The hits share one total: with Constant 2, attack power 300 and the 6 hits of Skill_SonicBoom,
  // each hit deals 600 / 6 = 100.
  return projectileOwner.Skill->Attribute.Constant * projectileOwner.GetAttackPower() / float(affectCount);
}

// The count is not raised to 1 here, so it must not be 0. The meteor's row has 6 hits, each worth
// 0.75 / 6 = 0.125 of the wreck's maximum hit points.
float GameData::GetSupplyBoxMeteoDamageAmount(int affectCount) {
  return GameLink::Current().LeftmostWreckMaxHP() * SupplyBoxMeteorPower / float(affectCount);
}

BeastSkillAttr GameData::GetSkillAttrByBeastID(int beastID) const {
  const SkillDB& row = SkillDic[beastID];
  BeastSkillAttr attr{.SkillType = row.Type, .ActChance = row.Chance, .Constant = row.Value};
  attr.SetRemainAttr(beastID);
  return attr;
}

// Under the team's buff each beast gains by the strength of its own skill, whatever that skill is.
HitLoot GameData::GetBeastHitLootGold(const Beast& beast, Wreck& victim, float damage) const {
  const bool isRaised =
      beast.Skill->IsRunning(eSkillType::AttackGoldUp) || GameHost::BattleBuffInfos().IsOnAttackGoldUpWhole;
  // An empty optional stands for no raise, which keeps it apart from a raise by a Constant of 0,
  // the value in the Rush rows.
  const std::optional<float> goldUp = isRaised ? std::optional(beast.Skill->Attribute.Constant) : std::nullopt;
  return GetBeastHitLootGold(beast.Stat->ID(), goldUp, victim.Stat, damage);
}

}  // namespace skarn
