/*
 * Fills in what follows from a skill's type: when it acts, which projectile it fires or which
 * effect it shows, and its sounds. Two tables hold these facts, one for skills that shoot and one
 * for skills that only show an effect, and SetRemainAttr copies the matching row into the
 * attributes. It has to run after SkillType is set and again whenever that changes. The chance
 * roll and the hit sound are not stored but worked out at each call.
 */
#include "projectiles/skills/BeastSkillAttr.h"

#include <algorithm>

#include "actors/RandomChoice.h"
#include "actors/beasts/BeastSound.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "engine/scene/Node.h"

namespace skarn {

namespace {

using enum eSkillActTermsType;
using Skill = eSkillType;
using Shot = eProjectileType;

// A row for a skill that fires a projectile; such a skill keeps a null SkillFXPrefab.
struct ShootingSkill {
  eSkillType Type;
  eSkillActTermsType Terms;
  eProjectileType Projectile;
};

// A row for a skill that shows an effect and fires nothing. The effects are pointers to members,
// so the table can name fields of FXElements before there is an instance to read them from. A row
// that lists beast IDs must also name a SecondEffect, as those beasts are given it.
struct EffectSkill {
  eSkillType Type;
  eSkillActTermsType Terms;
  Ref<FXDestroySelf> FXElements::*Effect;
  Ref<FXDestroySelf> FXElements::*SecondEffect = nullptr;
  std::vector<int> SecondEffectBeastIDs;
};

// Two skills may share a projectile, as BuckshotMissileNo and BuckshotMissileMu do. A type should
// stand in one row of one table only, because a later match overwrites an earlier one.
constexpr ShootingSkill kShootingSkills[] = {
    {Skill::SonicBoom, Attack, Shot::Skill_SonicBoom},
    {Skill::ThunderDrop, Attack, Shot::Skill_ThunderDrop},
    {Skill::Cyclone, Attack, Shot::Skill_Cyclone},
    {Skill::ThrowBolt, Attack, Shot::Skill_ThrowBolt},
    {Skill::CarpetBoming, Attack, Shot::Skill_CarpetBoming},
    {Skill::ElectricWave, Move, Shot::Skill_ElectricWave},
    {Skill::ThrowRock, Move, Shot::Skill_ThrowRock},
    {Skill::PowerWave, Move, Shot::Skill_PowerWave},
    {Skill::LaserBeam, Attack, Shot::Skill_LaserBeam},
    {Skill::StrongFist, Attack, Shot::Skill_StrongFist},
    {Skill::FireMissile, Attack, Shot::Skill_FireMissile},
    {Skill::BoneRain, Attack, Shot::Skill_BoneRain},
    {Skill::PrickleRise, Attack, Shot::Skill_PrickleRise},
    {Skill::PrickleDrop, Move, Shot::Skill_PrickleDrop},
    {Skill::BatCyclone, Attack, Shot::Skill_BatCyclone},
    {Skill::TurtlePrickle, Attack, Shot::Skill_TurtlePrickle},
    {Skill::BuckshotMissileNo, Attack, Shot::Skill_BuckshotMissile},
    {Skill::BuckshotMissileMu, Attack, Shot::Skill_BuckshotMissile},
    {Skill::BeamRainNo, Attack, Shot::Skill_BeamRain},
    {Skill::BeamRainMu, Attack, Shot::Skill_BeamRain},
    {Skill::GatlingGunNo, Attack, Shot::Skill_GatlingGun},
    {Skill::GatlingGunMu, Attack, Shot::Skill_GatlingGun},
    {Skill::SlashNo, Attack, Shot::Skill_SlashNo},
    {Skill::SlashMu, Move, Shot::Skill_SlashMu},
    {Skill::ThunderRadiationNo, Attack, Shot::Skill_ThunderRadiationNo},
    {Skill::ThunderRadiationMu, Attack, Shot::Skill_ThunderRadiationMu},
    {Skill::SwordFlappingNo, Attack, Shot::Skill_SwordFlappingNo},
    {Skill::SwordFlappingMu, Attack, Shot::Skill_SwordFlappingMu},
    {Skill::EnergyWave, Move, Shot::Skill_EnergyWave},
};

// Not constexpr like the table above, since the rows hold vectors that allocate.
const EffectSkill kEffectSkills[] = {
    {Skill::Rush, Move, &FXElements::BeastSkillRushFX},
    {Skill::AttackGoldUp, Move, &FXElements::BeastSkillGoldUpByAttackFX},
    {Skill::AttackGoldUpWhole, Move, &FXElements::BeastSkillWholeBeastGoldUpByAttackFX},
    {Skill::OffensePowerUp,
     Move,
     &FXElements::BeastSkillOffensePowerUpFX,
     &FXElements::BeastSkillOffensePowerUp2FX,
     {1000121}},
    {Skill::OffensePowerUpWhole, Move, &FXElements::BeastSkillWholeBeastOffensePowerUpFX},
    {Skill::AttackSpeedUp,
     Attack,
     &FXElements::BeastSkillAttackSpeedUpFX,
     &FXElements::BeastSkillAttackSpeedUp2FX,
     {1000061, 1000091, 1000161, 1000341}},
    {Skill::AttackSpeedUpWhole,
     Attack,
     &FXElements::BeastSkillAttackSpeedUpFX,
     &FXElements::BeastSkillAttackSpeedUp2FX,
     {1000061, 1000091, 1000161, 1000341}},
    {Skill::HealSelf, Move, &FXElements::BeastSkillHealSelfFX, &FXElements::BeastSkillHealSelf2FX, {1000031}},
    {Skill::HealWhole, Move, &FXElements::BeastSkillHealWholeBeastFX},
    {Skill::HealSelf_OnAttack, Attack, &FXElements::BeastSkillHealSelfOnAttackFX},
    {Skill::RushAttack, Move, &FXElements::BeastSkillRushAttackFX},
};

}  // namespace

// Sets every derived field back before the search, so nothing of an earlier type survives a second
// call. A type found in neither table keeps None for its terms and projectile, and no effect.
void BeastSkillAttr::SetRemainAttr(int beastID) {
  const SkillSoundSet* sounds = GameHost::BeastSound().GetSkillSoundSet(SkillType);
  // A skill without a sound set gets an empty name, which playSkillActiveSFX takes as nothing to
  // play.
  SkillActiveSoundName = sounds ? sounds->SkillActiveFileName : "";
  ActTermsType = None;
  ProjectileType = Shot::None;
  SkillFXPrefab = nullptr;

  for (const ShootingSkill& row : kShootingSkills) {
    if (row.Type != SkillType) continue;
    ActTermsType = row.Terms;
    ProjectileType = row.Projectile;
  }
  for (const EffectSkill& row : kEffectSkills) {
    if (row.Type != SkillType) continue;
    ActTermsType = row.Terms;
    // For AttackSpeedUp, beast 1000061 is listed and gets the second effect, while 1000031 is not
    // and gets the first. An empty list counts 0, so rows without a second effect stay with
    // `Effect`.
    const bool usesSecond = std::ranges::count(row.SecondEffectBeastIDs, beastID) > 0;
    const FXDestroySelf* effect = (*App::Instance().FXElements).*(usesSecond ? row.SecondEffect : row.Effect);
    // The field in FXElements may be empty, and then the prefab stays null. What is stored is the
    // node that owns the effect component, as that is what gets played.
    if (effect) SkillFXPrefab = &effect->Owner();
  }
}

// The bound is included: with an ActChance of 0.3, a roll of exactly 0.3 succeeds.
bool BeastSkillAttr::IsGetSkillChance() const { return Random::Value() <= ActChance; }

std::string BeastSkillAttr::SkillHitSoundName() const {
  const SkillSoundSet* sounds = GameHost::BeastSound().GetSkillSoundSet(SkillType);
  // The list is tested before the draw, so PickOne is never handed an empty one.
  return sounds && !sounds->SkillHitFileName.empty() ? PickOne(sounds->SkillHitFileName) : "";
}

}  // namespace skarn
