// What a beast does in the battle: walking, attacking and casting.
#include <algorithm>

#include "actors/beasts/BattleBuffInfos.h"
#include "actors/beasts/Beast.h"
#include "actors/beasts/BeastSound.h"
#include "actors/wrecks/Wreck.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/effects/GaugeBar.h"
#include "app/resources/FXElements.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/camera/BehaviorScore.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "projectiles/ProjectilePool.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

namespace {

// Returns the shared entry itself, so what a caller writes to it stays there for later requests.
// Any act type other than Move is looked up among the zoom entries.
ScorePeriod& SharedRequest(eCameraActType actType, eBehaviorState state) {
  BehaviorScore& scores = GameHost::BehaviorScore();
  return (actType == eCameraActType::Move ? scores.CameraMoveScorePeriods : scores.ZoomInOutScorePeriods)[state];
}

}  // namespace

void Beast::UpdateBehaviorScore(eCameraActType actType, eBehaviorState state, Vec3 targetPos) {
  ScorePeriod& request = SharedRequest(actType, state);
  // Stays in the shared entry, where the overload without a position will find it.
  request.Position = targetPos;
  OnBehaviorScoreMic.Say(request);
}

void Beast::UpdateBehaviorScore(eCameraActType actType, eBehaviorState state) {
  OnBehaviorScoreMic.Say(SharedRequest(actType, state));
}

// Measured along the facing direction. At x 10 with a range of 2.5 it is 12.5 when facing right
// (1) and -7.5 when facing left (-1), so a target's x must be multiplied by the same direction
// before the two are compared.
float Beast::AttackRangeWithPos() const { return Position().x * FaceDir().x + PlayStat.AttackRange; }

Vec2 Beast::RandomHitPos() const {
  return Vec2(Position()) + Vec2{Random::Range(-2.0f, 2.0f), Random::Range(0.0f, 5.0f)};
}

// Calls OnStepDepart to drop a hold left by an earlier step, which would keep Move from moving.
// Only the blink is started here.
void Beast::SetEnterMoveState() {
  Animator->SetBool("IsMove", true);
  Stat->SetMoveSpeedCondition();
  SetFaceDir({1, 0, 0});
  OnStepDepart();
  SetEnableAutoFaceMotion(true, false);
}

// Walks only between steps: OnStepLand sets the hold and OnStepDepart lifts it, so the pace
// follows the feet in the animation.
void Beast::Move() {
  if (IsHoldMoving) return;
  Owner().Translate({Time::Delta() * Stat->MoveSpeed(), 0, 0});
  MoveScoreSay();
}

void Beast::MoveScoreSay() {
  constexpr Vec3 kCameraLead{8, 0, 0};
  const Vec3 position = Position();
  // Until the beast has passed x 0 it makes no request to the camera.
  if (position.x <= 0) return;
  const auto state = IsRoleByFlyOrLong() ? eBehaviorState::ToMove_LongMove : eBehaviorState::ToMove_CloseMove;
  // The camera is asked for a point 8 ahead of the beast: at x 5, for 13.
  UpdateBehaviorScore(eCameraActType::Move, state, position + kCameraLead);
}

// Reads Stat, here and in BurstAroundTroopAndProb. A beast without one needs its own version,
// since BeastAnimationEvent calls this outside the battle too.
void Beast::OnStepLand(float footPosX) {
  constexpr float kStepWidth = 4;
  IsHoldMoving = true;
  BurstAroundTroopAndProb(footPosX, kStepWidth, false);
  GameHost::BeastSound().PlayFootStepSFX(Stat->ID());
}

void Beast::OnStepDepart() { IsHoldMoving = false; }

void Beast::OnWingFlap() {
  // The event also reaches beasts without a Stat, and they stay silent.
  if (Stat) GameHost::BeastSound().PlayFootStepSFX(Stat->ID());
}

// A stomp around the beast itself instead of a foot, wider than a step and without the margin
// behind it.
void Beast::OnStepLandForce() {
  constexpr float kStompWidth = 14;
  BurstAroundTroopAndProb(Position().x, kStompWidth, true);
}

void Beast::BurstAroundTroopAndProb(float footPosX, float burstRangeX, bool isWithoutMargin) {
  constexpr float kLongRoleWidth = 2, kTrailingMargin = 6;
  // The Long role keeps its narrow width whatever the caller asks for, so even the stomp's 14
  // becomes 2.
  const float width = Stat->Role() == eBeastRole::Long ? kLongRoleWidth : burstRangeX;
  const RangeXInfo range =
      RangeCreator::GetRangeX(eRangePivot::Center, footPosX, width, {.left = isWithoutMargin ? 0 : kTrailingMargin});
  const bool isFly = IsRoleByFly();
  GameHost::BurstProbInRange(range, isFly, true);
  GameHost::BurstTroopInRange(range, !isFly, isFly, true);
}

void Beast::SetAnimatorByEscapeStart() {
  Animator->SetBool("IsMove", true);
  Animator->Play("Beast_Walk");
}

void Beast::SetAnimationSpeed() { GameHost::GameDB().SetGameSpeedBuff(false); }

void Beast::Attack() {
  static constexpr std::array<std::string_view, 2> attackAnimNames{"Attack_1", "Attack_2"};
  // A speed-up below 2 would otherwise play the blow in slow motion while it shortens the wait.
  constexpr float kSlowestSpedUpBlow = 1;
  Animator->SetBool("IsMove", false);
  if (Skill->IsRunning(eSkillType::AttackSpeedUp)) {
    // A Constant of 3 plays the blow at speed 2; one of 1.5 would give 0.5 and is raised to 1.
    Animator->Speed = std::max(Skill->Attribute.Constant - 1, kSlowestSpedUpBlow);
  }
  Animator->SetTrigger(attackAnimNames[curAttackAnimIndex]);
  // Alternates between the two blows: 0, 1, 0 and so on.
  curAttackAnimIndex = (curAttackAnimIndex + 1) % static_cast<int>(attackAnimNames.size());
}

void Beast::OnAttackA(Vec3 contactPos) { HitTarget(contactPos, eAttackHand::OnAttackA); }

void Beast::OnAttackB(Vec3 contactPos) { HitTarget(contactPos, eAttackHand::OnAttackB); }

// Runs at the moment the animation strikes. The attributes are filled in completely before PopObj
// sends the projectile off with them. The target may have gone since the blow began; then nothing
// is shot, but finishHit still runs, so that the beast does not wait in its attack.
void Beast::HitTarget(Vec2 contactPos, eAttackHand hand) {
  if (!Stat) return;
  const bool hasTarget = TargetWreck;
  if (hasTarget) {
    const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttrByBeastID(Stat->ID());
    setProjectileTargetPosition(*attr);
    attr->Owner = &Owner();
    setProjectileAffectValue(*attr, 1);
    ProjectilePool->PopObj(contactPos, attr);
    GameHost::BeastSound().PlayAttackSFX(Stat->ID(), hand);
  }
  finishHit(hasTarget);
}

void Beast::setProjectileTargetPosition(ProjectileAttr& attr) const {
  // Without a target the shot flies MoveDist to the right, whichever way the beast faces.
  attr.TargetPosition = TargetWreck ? TargetWreck->Position() : Position() + Vec3(attr.MoveDist, 0, 0);
  // The height is that of the first lane, for a target in any lane.
  attr.TargetPosition.y = GameHost::BattleLaneHandler()[0].y;
}

// TargetWreck must be set, as it is read without a check. For a dead target the attributes stay as
// they came.
void Beast::setProjectileAffectValue(ProjectileAttr& attr, int hitCount) const {
  if (TargetWreck->IsDead()) return;
  // A skill of several hits shares the power out: 90 over 3 hits is 30 each.
  attr.AffectAmount = GetAttackPower() / static_cast<float>(hitCount);
  // A CriRatio of -1 stands for a hit that is not critical.
  attr.CriRatio = Random::Value() <= Stat->CriChance() ? Stat->CriRate() : -1;
  attr.RewardChance = RewardChance::CreateRewardChance(*Stat);
}

// A late hit event must not pull a beast out of Battle_ForceIdle or Battle_Spawn nor, once it has
// shot, out of its escape.
void Beast::finishHit(bool didShoot) {
  using enum ePawnState;
  if (CurrentState() == Battle_ForceIdle || CurrentState() == Battle_Spawn || (didShoot && IsEscaping())) return;
  SetCurrentState(Battle_AfterAttack);
}

// The two power-ups do not add up, and the beast's own comes first. With a Power of 100, its own
// skill at 1.5 gives 150; under the team's power-up a beast whose Constant is 0 keeps its 100.
float Beast::GetAttackPower() const {
  const float strength = Skill->Attribute.Constant;
  if (Skill->IsRunning(eSkillType::OffensePowerUp)) return Stat->Power() * strength;
  // The team's power-up goes by each beast's own skill, which may be a rush (0) or a heal (a fraction).
  if (GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole) return Stat->Power() * std::max(strength, 1.0f);
  return Stat->Power();
}

bool Beast::hasCriticalChance() const { return Stat->CriChance() > Random::Value(); }

float Beast::AttackSpeedUpWaitTime() const { return m_kAttackSpeedUpEntity.WaitTime(); }

void Beast::SetAnimatorBySkill() {
  Animator->SetBool("IsMove", false);
  Animator->SetTrigger("Skill_A");
  GameHost::PlaySFX(eSFX_Priority::High, "Battle_Beast_Skill_Start");
}

void Beast::OnActiveSkill(Vec3 contactPos) { CallOnce(OnShootSkill, contactPos); }

// The follow-up is taken out before it runs, so one that it sets itself is not lost. It is dropped
// even when the state forbids running it, and so cannot turn up after a later cast.
void Beast::OnFinishSkillAnimation() {
  const Action nextState = std::exchange(OnSkillAnimationFinish, nullptr);
  if (!IsEscaping() && CurrentState() != ePawnState::Battle_ForceIdle) Call(nextState);
}

void Beast::ScaleUpByOffensePowerUpSkill() {
  // Starts from OriginScale and not from the present scale, so a repeated power-up does not make
  // the beast grow further.
  Owner().SetLocalScale(OriginScale.x * (1 + BeastPlayStatus::SKILL_SCALE_UP_RATIO));
  MainGauge->Owner().SetLocalScale(gaugeOriginScale);
}

void Beast::BackOriginScaleToBeast() {
  Owner().SetLocalScale(OriginScale);
  MainGauge->Owner().SetLocalScale(gaugeOriginScale);
}

// Other skill types do nothing here.
void Beast::AttackSpeedUp() {
  const eSkillType type = Skill->Attribute.SkillType;
  if (type == eSkillType::AttackSpeedUp) AttackSpeedUp(m_kAttackSpeedUpEntity);
  if (type == eSkillType::AttackSpeedUpWhole) AllAttackSpeedUp();
}

void Beast::AttackSpeedUp(const AttackSpeedUpEntity& kEntityData) {
  // When a beast casts on itself, kEntityData is this very member, so ApplyValue has to cope with
  // itself as the source.
  m_kAttackSpeedUpEntity.ApplyValue(kEntityData);
  // A renewed speed-up takes the new values but keeps the circle that is already there.
  if (m_kCreatedAttackSpeedUpCircleFX) return;
  const Node& circle = App::Instance().FXElements->BeastSkillAttackSpeedUpCircleFX->Owner();
  m_kCreatedAttackSpeedUpCircleFX = GameHost::PlayFX(&circle, Position(), &Owner());
}

void Beast::AllAttackSpeedUp() {
  for (Beast* beast : GameHost::BattleBeastGenerator().Finder().FindAliveBeasts()) {
    // Each beast gets the caster's entity, not one made from its own skill.
    beast->AttackSpeedUp(m_kAttackSpeedUpEntity);
  }
}

}  // namespace skarn
