/*
 * Dashes a beast to the leftmost live wreck and lets it strike there. Dash does the moving for
 * both skills: Start races the animator and keeps its old speed, Step runs once a frame until an
 * attack attempt succeeds, and Stop restores the speed. The plain rush dashes inside the skill
 * state, while the rush attack only casts there and leaves dash and damage to its after-skill
 * behaviour.
 */
#include "projectiles/skills/RushSkills.h"

#include "actors/beasts/Beast.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "battle/GameHost.h"
#include "battle/camera/BehaviorScore.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace skarn {
namespace {

constexpr float RUSH_SPEED_VALUE = 35;  // units a second
constexpr float RUSH_ANIMATOR_SPEED = 10;
constexpr float CAMERA_MOVE_OFFSETX = 8;
constexpr float kJustInReach = 0.01f;
constexpr float kNoCritical = -1;

// Never past the spot from which it reaches the wreck's middle.
Vec3 GetNextMovePos(const Beast& beast, const Wreck& wreck) {
  Vec3 next = beast.Position() + Vec3(RUSH_SPEED_VALUE * Time::Delta(), 0, 0);
  const float reachX = wreck.Position().x - beast.PlayStat.AttackRange;
  // With the wreck at 15, a range of 5 and the beast at 9.8, a frame of 0.02 s would lead to 10.5;
  // the clamp gives 10.01, just inside the range instead of on its edge.
  if (reachX < next.x) next.x = reachX + kJustInReach;
  return next;
}

void AnnounceRush(Beast& beast) {
  beast.UpdateBehaviorScore(eCameraActType::Move, eBehaviorState::ToMove_Skill_Rush_Start, beast.Position());
}

}  // namespace

void Dash::Start(Beast& beast) {
  effect = GameHost::PlayFX(beast.Skill->Attribute.SkillFXPrefab, beast.Position(), &beast.Owner());
  // The saved speed also marks the dash as running. A second Start without a Stop would save the
  // racing speed as the original.
  orginAnimatorSpeed = std::exchange(beast.Animator->Speed, RUSH_ANIMATOR_SPEED);
  beast.Animator->SetBool("IsMove", true);
}

bool Dash::Step(Beast& beast) const {
  // The attack is tried before moving, so a beast already in reach does not take another step.
  if (GameHost::AttemptAttackToWreckByRushSkill(beast)) return true;
  const Wreck* wreck = GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck();
  if (!wreck) return false;

  const Vec3 next = GetNextMovePos(beast, *wreck);
  beast.Owner().SetPosition(next);
  beast.UpdateBehaviorScore(eCameraActType::Move, eBehaviorState::ToMove_Skill_Rush_Doing,
                            next + Vec3(CAMERA_MOVE_OFFSETX, 0, 0));
  return false;
}

void Dash::Stop(Beast& beast) {
  // Makes Stop harmless when no dash began, as when a state is left early; the empty optional must
  // not be dereferenced below.
  if (!IsRunning()) return;
  beast.Animator->Speed = *std::exchange(orginAnimatorSpeed, std::nullopt);
  beast.Animator->SetBool("IsMove", false);
  if (effect) GameHost::StopFX(effect);
}

void BeastSkillState_Rush::EnterAction() {
  if (GameHost::BattleWreckGenerator().IsAllDeath()) return refuse();
  cast(ePawnState::Battle_Skill);
  AnnounceRush(*owner);
}

void BeastSkillState_Rush::setOnFinishSkillAnimation(ePawnState) {
  // The next state is ignored on purpose: the beast stays in the skill state, so DoingAction keeps
  // running and picks up the dash.
  owner->OnSkillAnimationFinish = [this] {
    playSkillActiveSFX();
    dash.Start(*owner);
  };
}

void BeastSkillState_Rush::DoingAction() {
  if (dash.IsRunning() && dash.Step(*owner)) owner->SetCurrentState(ePawnState::Battle_Attack);
}

void BeastSkillState_Rush::ExitAction() {
  if (!dash.IsRunning()) return;
  dash.Stop(*owner);
  Call(skill->OnSkillFinish);
}

void BeastSkillState_RushAttack::EnterAction() {
  if (GameHost::BattleWreckGenerator().IsAllDeath()) return refuse();
  cast(ePawnState::Battle_AfterSkill);
  AnnounceRush(*owner);
}

void BeastAfterSkillState_RushAttack::EnterAction() {
  dash.Start(*m_kOwnerBeast);
  m_kOwnerBeast->Animator->SetTrigger("Skill_After");
}

void BeastAfterSkillState_RushAttack::DoingAction() {
  Beast& beast = *m_kOwnerBeast;
  if (!dash.Step(beast)) return;
  // An attack power of 100 and a constant of 2.5 make a blow of 250.
  const float damage = beast.GetAttackPower() * beast.Skill->Attribute.Constant;
  GameHost::SendDamageToWreck(beast.TargetWreck, beast.Position(), damage, kNoCritical, false);
  beast.Skill->IsSkillOn = false;
  beast.SetCurrentState(ePawnState::Battle_Move);
}

void BeastAfterSkillState_RushAttack::ExitAction() { dash.Stop(*m_kOwnerBeast); }

}  // namespace skarn
