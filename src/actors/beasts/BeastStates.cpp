/*
 * Runs a beast through its battle as a set of states, each of which picks its successor through
 * SetCurrentState. Both ways of arriving in Move lead to Skill, which decides between casting,
 * attacking and walking on. The states share the beast's TargetWreck and its Skill, whose
 * IsSkillOn flag outlasts the Skill state and can hold the beast in Idle. Escape stands apart from
 * this loop and only moves the beast out of view.
 */
#include "actors/beasts/BeastStates.h"

#include "actors/wrecks/BattleWreckGenerator.h"
#include "app/App.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BehaviorScore.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace skarn {

using enum ePawnState;
using enum eBehaviorState;

void BeastStateBattle_Spawn::Enter() {
  elapsedTime = 0;
  owner.PlayStat.SpawnDelay = GameData::GetBeastSpawnDelay();
  owner.Animator->SetBool("IsMove", false);
  owner.SetAnimationSpeed();
}

void BeastStateBattle_Spawn::Doing() {
  // Time spent on standby is not counted, so the whole spawn delay still lies ahead when the stage
  // starts.
  if (owner.PlayStat.IsStandBy) return;
  elapsedTime += Time::Delta();
  if (elapsedTime >= owner.PlayStat.SpawnDelay) owner.SetCurrentState(Battle_Move);
}

void BeastStateBattle_Idle::Enter() {
  elapedTime = 0;
  delayCount = 0;
}

// After 0.4 seconds the beast walks on, unless a skill of the Attack kind is still on. Such a
// skill gets 20 more frames to end by itself. On the 21st its flag is cleared here and the beast
// moves, so a skill that never reports its end cannot hold it forever.
void BeastStateBattle_Idle::Doing() {
  constexpr int kSkillGraceFrames = 20;
  elapedTime += Time::Delta();
  if (elapedTime < idiotTime) return;
  BeastSkill& skill = *owner.Skill;
  if (skill.IsSkillOn && skill.Attribute.ActTermsType == eSkillActTermsType::Attack) {
    if (++delayCount <= kSkillGraceFrames) return;
    skill.IsSkillOn = false;
  }
  owner.SetCurrentState(Battle_Move);
}

void BeastStateBattle_Move::Doing() {
  if (attempNextDoing() == AttempMoveResult::Move) {
    owner.Move();
  } else {
    owner.SetCurrentState(Battle_Skill);
  }
}

// Looks at one try spot a frame.
BeastStateBattle_Move::AttempMoveResult BeastStateBattle_Move::attempNextDoing() {
  BeastSkill& skill = *owner.Skill;
  // Only the first unchecked spot is looked at, so a spot still ahead holds back those listed
  // after it.
  const auto spot = std::ranges::find(skill.TrySpots, false, &SkillTrySpotInfo::IsChecked);
  if (spot != skill.TrySpots.end() && spot->SpotPosX <= owner.Position().x) {
    // The spot is spent even when it is filtered out for this skill, so it is not tried again. In
    // that case the same frame goes on to look for a wreck.
    spot->IsChecked = true;
    if (!spot->IsFiltered(skill.Attribute.SkillType)) return AttempMoveResult::SkillSpotArrived;
  }
  return GameHost::AttemptAttackToWreck(owner) ? AttempMoveResult::AttackSpotArrived : AttempMoveResult::Move;
}

void BeastStateBattle_Skill::Enter() {
  owner.OnStepLandForce();
  const bool isWreckInReach = GameHost::AttemptAttackToWreck(owner);
  const bool isCastAtWreck = owner.Skill->Attribute.ActTermsType != eSkillActTermsType::Move;
  // A skill cast at a wreck needs one in reach, and a skill of the Move kind needs none. When the
  // two disagree the chance is not rolled at all. On a mismatch or a failed roll the beast attacks
  // if a wreck is in reach and otherwise walks on.
  if (isWreckInReach != isCastAtWreck || !rollSkill()) {
    owner.SetCurrentState(isWreckInReach ? Battle_Attack : Battle_Move);
  } else if (isCastAtWreck && GameHost::BattleWreckGenerator().IsAllDeath()) {
    owner.SetCurrentState(Battle_Move);
  } else {
    startSkill();
  }
}

bool BeastStateBattle_Skill::rollSkill() const {
  const BeastSkill& skill = *owner.Skill;
  // The chance comes last so that it is drawn only when the level allows the skill and no earlier
  // cast is still on.
  return UserProperty::IsSkillUseLevel(owner.Stat->ID()) && !skill.IsSkillOn && skill.Attribute.IsGetSkillChance();
}

void BeastStateBattle_Skill::startSkill() {
  owner.Skill->IsSkillOn = true;
  skillPattern->EnterAction();
}

void BeastStateBattle_Attack::Enter() {
  constexpr float kCloseCameraLead = 1, kFlyCameraLead = 13, kLongCameraLead = 15;
  // Reach is tested again on entry. Without a wreck no animation starts, and so no hit event would
  // come to lead out of this state, which is why it moves on by itself.
  if (!GameHost::AttemptAttackToWreck(owner)) {
    owner.SetCurrentState(Battle_AfterAttack);
    return;
  }
  const bool isRanged = owner.IsRoleByFlyOrLong();
  const float lead = !isRanged ? kCloseCameraLead : owner.IsRoleByFly() ? kFlyCameraLead : kLongCameraLead;
  if (isRanged) owner.UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoom_Attack);
  owner.UpdateBehaviorScore(eCameraActType::Move, isRanged ? ToMove_LongAttack : ToMove_CloseAttack,
                            owner.Position() + Vec3(lead, 0, 0));
  owner.Attack();
}

void BeastStateBattle_AfterAttack::Enter() {
  elapsedTime = 0;
  // With the target gone there is nothing to wait for, so the pause between attacks is skipped.
  if (!isTargetAlive()) SetNextStateByAttackFinish();
}

void BeastStateBattle_AfterAttack::Doing() {
  elapsedTime += Time::Delta();
  // The wait is read anew each frame, so a change of attack speed counts during the pause. A
  // living target then leads back to Skill, where the chance is rolled again before the next blow.
  if (elapsedTime <= owner.AttackSpeedUpWaitTime()) return;
  if (isTargetAlive()) {
    owner.SetCurrentState(Battle_Skill);
  } else {
    SetNextStateByAttackFinish();
  }
}

void BeastStateBattle_AfterAttack::Exit() { owner.Animator->Speed = BeastStatus::AniSpeed(); }

bool BeastStateBattle_AfterAttack::isTargetAlive() const {
  return owner.TargetWreck && owner.TargetWreck->IsWreckAlive();
}

void BeastStateBattle_AfterAttack::SetNextStateByAttackFinish() {
  owner.UpdateBehaviorScore(eCameraActType::ZoomInOut, ToZoom_Move);
  if (owner.Skill->IsRunning(eSkillType::AttackSpeedUp)) Call(owner.Skill->OnSkillFinish);
  // Clearing the target keeps a dead wreck from being taken for the current one.
  owner.TargetWreck = nullptr;
  owner.SetCurrentState(Battle_Idle);
}

void BeastStateBattle_ForceIdle::Enter() { owner.Animator->SetBool("IsMove", false); }

BeastStateBattle_Escape::BeastStateBattle_Escape(Beast& beast)
    : StateOf(beast),
      battleCamTrans(&App::Instance().BattleCamera->Owner()),
      defaultSpawnSpot(GameHost::Battle().EscapeSpot->Position()) {}

void BeastStateBattle_Escape::Enter() {
  isEscapeComplete = false;
  owner.Skill->ForceRelease();
  owner.SetFaceDir({-1, 0, 0});
  owner.SetAnimatorByEscapeStart();
  owner.SetEnableAutoFaceMotion(true, false);
  if (owner.IsRoleByFlyOrLong()) GameHost::UpdateCameraZoomInOutByEscape(owner);
}

void BeastStateBattle_Escape::Doing() {
  constexpr float kHaste = 1.75f;
  constexpr Vec3 kCameraLead{-15, 0, 0};
  if (isEscapeComplete) return;

  const Vec3 position = owner.Position();
  // The edge lies 33 units left of the camera: with the camera at x 100, a beast left of 67 is out
  // of view. It then jumps to the escape spot's x and keeps its height and depth. A beast already
  // left of the spot stays where it is.
  const float outOfViewX = battleCamTrans->Position().x - CAM_HALF_WIDTH_SIZE_BY_WHOLE_SCREEN_RATIO - ESCAPE_OFFSET_X;
  if (position.x < defaultSpawnSpot.x) {
    finishEscape();
  } else if (position.x < outOfViewX) {
    owner.Owner().SetPosition({defaultSpawnSpot.x, position.y, position.z});
    finishEscape();
  } else {
    owner.Owner().Translate({-Time::Delta() * (owner.Stat->MoveSpeed() * kHaste), 0, 0});
    // The camera follows a fleeing beast only when no beast is left alive.
    if (GameHost::hasAliveBeast()) return;
    owner.UpdateBehaviorScore(eCameraActType::Move, ToMove_Escape, owner.Position() + kCameraLead);
  }
}

void BeastStateBattle_Escape::finishEscape() {
  owner.Animator->SetBool("IsMove", false);
  isEscapeComplete = true;
}

}  // namespace skarn
