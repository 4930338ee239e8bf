/*
 * Fires projectile skills that differ mainly in their ShotPlan. EnterAction may refuse for want of
 * a wreck, then casts and calls the camera; at the fire event `shoot` prepares the attributes,
 * picks a spawn point and launches the projectile. A volley repeats the last steps with separate
 * attributes for each shot. The attributes carry the callback that switches the skill off, so the
 * skill depends on its shots to end it.
 */
#include "projectiles/skills/ShotSkills.h"

#include "actors/beasts/Beast.h"
#include "actors/beasts/BeastSound.h"
#include "actors/wrecks/Wreck.h"
#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BehaviorScore.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/ProjectileResFactory.h"
#include "projectiles/RangeCreator.h"

namespace skarn {
namespace {

constexpr int kMiddleLane = 2;
constexpr float kWaveLead = 2;
constexpr float PROJECTILE_POSITION_OFFSET_Y = 2.7f;

constexpr ShotPlan kMutantSlash{.At = ShotPlan::Aim::AffectRangeAhead,
                                .Next = ePawnState::Battle_Idle,
                                .IsChannelled = true,
                                .NeededWreckRange = 30,
                                .CameraLead = 11};

}  // namespace

void ShotSkill::EnterAction() {
  const Vec3 position = owner->Position();
  // Tested before the cast, so a refused skill plays no animation and moves no camera. The default
  // range of zero skips the test.
  if (plan.NeededWreckRange > 0 &&
      !GameHost::IsWreckInRange(RangeCreator::GetRangeX(eRangePivot::Right, position.x, plan.NeededWreckRange))) {
    return refuse();
  }
  cast(plan.Next);
  if (plan.CameraLead > 0) callCamera(position + Vec3(plan.CameraLead, 0, 0));
}

void ShotSkill::callCamera(Vec3 focus) {
  owner->UpdateBehaviorScore(eCameraActType::Move, eBehaviorState::ToMove_Skill_Lethal_Slash, focus);
}

void ShotSkill::shoot(Vec3 contactPos) {
  playSkillActiveSFX();
  const ProjectileAttrPtr attr = getProjectileAttr(contactPos);
  shootProjectile(attr, spawnPoint(contactPos), 0);
  // Leaves the attributes within the skill's reach, which a channelled shot needs if it is to be
  // cut off later.
  if (plan.IsChannelled) skill->ProjectileAttr = attr;
}

Vec3 ShotSkill::aimPoint(const ProjectileAttr& attr, Vec3 contactPos) const {
  if (plan.At == ShotPlan::Aim::Target) return owner->TargetWreck ? owner->TargetWreck->Position() : contactPos;
  // The aims ahead ignore the wreck and set only x: a beast at 12 with a MoveDist of 20 aims at
  // (32, 0, 0).
  return {owner->Position().x + (plan.At == ShotPlan::Aim::MoveDistAhead ? attr.MoveDist : attr.AffectRange), 0, 0};
}

Vec3 ShotSkill::spawnPoint(Vec3 contactPos) const {
  using enum ShotPlan::Origin;
  // Street origins take their height from this one lane, whichever lane the beast stands in.
  const float streetY = GameHost::BattleLaneHandler()[kMiddleLane].y;
  const Wreck* target = owner->TargetWreck;
  switch (plan.From) {
    case Contact: break;
    case StreetBelowContact: return {contactPos.x, streetY, contactPos.z};
    case StreetAhead: return {owner->Position().x + kWaveLead, streetY, owner->Position().z};
    case Target: return target ? target->Position() : contactPos;
    case AboveTarget: return target ? target->Position() + Vec3(0, PROJECTILE_POSITION_OFFSET_Y, 0) : contactPos;
  }
  return contactPos;
}

ProjectileAttrPtr ShotSkill::getProjectileAttr(Vec3 contactPos) const {
  ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(skillAttr->ProjectileType, owner);
  attr->TargetPosition = aimPoint(*attr, contactPos);
  attr->CriRatio = owner->Stat->CriRate();
  attr->RewardChance = RewardChance::CreateRewardChance(*owner->Stat);
  // A shot can finish after its beast is gone, and the callback reaches the skill through `this`,
  // hence the WhileAlive guard on the owner.
  attr->OnActFinish.Add(WhileAlive(owner, [this] { skill->IsSkillOn = false; }));
  // A spent shot lies hidden until the stage change removes them all.
  attr->OnProjectilePlayerDeath = [](ProjectilePlayer&) {};
  return attr;
}

void ShotSkill::shootProjectile(const ProjectileAttrPtr& attr, Vec3 spawnPos, float startDelay) const {
  ProjectileRes& res =
      GameHost::ProjectileResFactory().GetProjectileResByBeastID(skillAttr->ProjectileType, owner->Stat->ID());
  auto& shot = GameObjectCreator::Instantiate(res.ProjectilePrefab->Owner(), spawnPos).Require<ProjectilePlayer>();
  // A skill without a sound set leaves the resource's sound names as they are.
  if (const SkillSoundSet* sounds = GameHost::BeastSound().GetSkillSoundSet(skillAttr->SkillType)) {
    res.SoundFileNames = sounds->SkillHitFileName;
  }
  shot.Initialize(res, attr, GameHost::Battle().SkillProjectileTrans);
  shot.Play(startDelay);
}

int VolleySkill::shootVolley(Vec3 contactPos) const {
  const ProjectileAttrPtr volley = getProjectileAttr(contactPos);
  for (int i = 0; i < volley->AffectCount; ++i) {
    // Each shot needs its own attributes, since AffectPeriod is overwritten with that shot's delay
    // while `volley` keeps the step between shots.
    const ProjectileAttrPtr attr = getProjectileAttr(contactPos);
    const float delay = float(i) * volley->AffectPeriod;
    attr->AffectPeriod = delay;
    // With the beast at 10, an x offset of 2, a Force of 4, a count of 3 and a period of 0.2, the
    // shots land at 16, 20 and 24 with delays of 0, 0.2 and 0.4.
    shootProjectile(attr, owner->Position() + offset + Vec3(float(i + 1) * attr->Force, 0, 0), delay);
  }
  return volley->AffectCount;
}

void BeastSkillState_CarpetBoming::shoot(Vec3 contactPos) {
  playSkillActiveSFX();
  shootVolley(contactPos);
}

void BeastSkillState_PrickleDrop::shoot(Vec3 contactPos) {
  // The volley is launched once, in the loop's initialiser. The sound is then started once for
  // each shot, all in this call and not spaced by the shots' delays.
  for (int shots = shootVolley(contactPos); shots > 0; --shots) playSkillActiveSFX();
}

BeastSkillState_SlashMu::BeastSkillState_SlashMu() : ShotSkill(kMutantSlash) {}

void BeastSkillState_SlashMu::callCamera(Vec3 focus) {
  ShotSkill::callCamera(focus);
  owner->UpdateBehaviorScore(eCameraActType::ZoomInOut, eBehaviorState::ToZoomOut_Skill_Lethal_Slash, focus);
}

void BeastSkillState_SlashMu::setOnFinishSkillAnimation(ePawnState state) {
  ShotSkill::setOnFinishSkillAnimation(state);
  // The base callback is copied into `goOn` before the member is overwritten, so the base version
  // must run first. The camera zooms back before `goOn` sends the beast on.
  owner->OnSkillAnimationFinish = [this, goOn = owner->OnSkillAnimationFinish] {
    owner->UpdateBehaviorScore(eCameraActType::ZoomInOut, eBehaviorState::ToZoom_Move, owner->Position());
    goOn();
  };
}

}  // namespace skarn
