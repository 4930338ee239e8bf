#pragma once

#include <functional>
#include <memory>

#include "actors/beasts/AttackHand.h"
#include "actors/beasts/BeastStatus.h"
#include "actors/pawn/Pawn.h"
#include "projectiles/skills/BeastSkill.h"

namespace skarn {

class ProjectilePool;
class Wreck;
struct LaneInfo;
struct ScorePeriod;
enum class eBehaviorState;
enum class eCameraActType;

// A beast: what its states and its skill work on. Its animation drives the fight, through BeastAnimationEvent.
// The lobby's beast derives from it and has no Stat, Skill or ProjectilePool.
//
// The template's root holds the Animator, a BeastAnimationEvent, a SkillFinishAniStateBehaviour, a CircleCollider
// and a SortingGroup; its children are "BottomShadow" (with a ShadowMarker) and "Pivot". The machine takes the bool
// "IsMove", the float "HorizonVector" and the triggers "Attack_1", "Attack_2", "Skill_A", "Blink" and "OpenMouth",
// has a state "Beast_Walk", and keeps the face on layer 2.
class Beast : public Pawn {
 public:
  std::unique_ptr<BeastStatus> Stat;
  BeastPlayStatus PlayStat;
  std::unique_ptr<BeastSkill> Skill;
  Ref<Wreck> TargetWreck;
  bool IsFullStamina = false;
  Ref<skarn::ProjectilePool> ProjectilePool;  // of its normal attack
  bool AutoFaceMotion = false;
  Vec3 OriginScale{1};
  bool IsHoldMoving = false;  // a foot is on the ground
  BeastDataPtr SelfData;
  Broadcaster<ScorePeriod>::MIC OnBehaviorScoreMic;

  // Set by the skill behaviours; each runs at most once.
  Signal<> OnStageChange;
  std::function<void(Vec3 contactPos)> OnShootSkill;
  Action OnSkillAnimationFinish;

  // Set-up.
  void InitializeWholeInfo(BeastDataPtr beastData, const BeastStatus& beastStatus, ePawnState initState);
  void Initialize() override;
  void InitializeBeastData(BeastDataPtr beastData);
  void SetPositionByLane(Vec3 spawnPos);
  void SetPlayStatusByLane(const LaneInfo& laneInfo);

  bool IsRoleByFly() const;
  bool IsRoleByFlyOrLong() const;
  bool IsEscaping() const { return CurrentState() == ePawnState::Battle_Escape; }
  float AttackRangeWithPos() const;  // the x that it reaches
  Vec2 RandomHitPos() const;
  const Broadcaster<ScorePeriod>& OnBehaviorScoreBroadcaster() const { return OnBehaviorScoreMic.Broadcaster(); }
  // Asks the camera for `state`; without a position, for the one that its shared entry holds.
  void UpdateBehaviorScore(eCameraActType actType, eBehaviorState state, Vec3 targetPos);
  void UpdateBehaviorScore(eCameraActType actType, eBehaviorState state);

  // Stamina.
  bool ReciveDamage(float damage);  // false when it has none left
  void Heal(float healValPer);      // a share of the maximum
  void HealByHealer(float healAmount, const std::function<void(float, Vec2)>& healPopMsg);
  void SetStaminaGauge();
  void Invincibility(bool bActive);  // shows or hides the shield

  // The stage change: first the reset, then Battle_Spawn, then the recovery.
  void ListenToStageChangeEvent();
  void RecoveryStaminaByStageChange();
  // Runs OnStageChange. A beast that leaves for good needs it too, or its team buff would never end.
  void EndStageBuffs();

  // Walking.
  void SetEnterMoveState();
  void Move();
  void MoveScoreSay();
  virtual void OnStepLand(float footPosX);
  virtual void OnStepDepart();
  virtual void OnWingFlap();
  void OnStepLandForce();
  void BurstAroundTroopAndProb(float footPosX, float burstRangeX, bool isWithoutMargin);
  void SetAnimatorByEscapeStart();
  void SetAnimationSpeed();

  // Attacking.
  void Attack();
  virtual void OnAttackA(Vec3 contactPos);
  virtual void OnAttackB(Vec3 contactPos);
  void HitTarget(Vec2 contactPos, eAttackHand hand);
  float GetAttackPower() const;
  bool hasCriticalChance() const;       // a new roll each time
  float AttackSpeedUpWaitTime() const;  // seconds between attacks

  // Skills.
  void SetAnimatorBySkill();
  virtual void OnActiveSkill(Vec3 contactPos);
  void OnFinishSkillAnimation();
  void ScaleUpByOffensePowerUpSkill();
  void BackOriginScaleToBeast();
  void AttackSpeedUp();  // casts its own skill on itself or the team
  void AttackSpeedUp(const AttackSpeedUpEntity& kEntityData);
  void AllAttackSpeedUp();

  // The face.
  void SetFaceDir(Vec3 direction) override;
  void SetEnableAutoFaceMotion(bool autoBlink, bool autoMouth);
  void SetEnableAutoFaceMotion(bool both) { SetEnableAutoFaceMotion(both, both); }
  void SetDisableAutoFaceMotion();
  void SetFaceBlink();
  void SetFaceOpenMouth();

  void Declare(Fields& fields) override;

 protected:
  void OnDestroy() override;

  void setProjectileTargetPosition(ProjectileAttr& attr) const;
  void setProjectileAffectValue(ProjectileAttr& attr, int hitCount) const;
  void finishHit(bool didShoot);

 private:
  struct FaceMotion;

  void InitializeBeastScale();
  void initializeGauge();
  void initializeOutLine();
  void setShadowMarker();
  void InitializeBeastSkill();
  void InitializeBattleFSMStates();
  void InitializeBeastProjectilePool();
  void InitializeInvincibilityObject();
  void addStamina(float amount);
  void scheduleFaceMotion(const FaceMotion& motion);
  void playFaceMotion(const FaceMotion& motion);

  AttackSpeedUpEntity m_kAttackSpeedUpEntity;
  Ref<Node> m_kCreatedAttackSpeedUpCircleFX;
  Ref<Node> m_kInvincibilityFXObject;
  Ref<Node> shadowTransform;
  Vec3 shadowOriginPos{};  // local, as in the template
  Vec3 gaugeOriginScale{};
  int curAttackAnimIndex = 0;
};

}  // namespace skarn
