#pragma once

#include "actors/pawn/Pawn.h"
#include "data/records/WreckStatus.h"

namespace skarn {

struct ScorePeriod;
enum class eBehaviorState;

// A building or a bollard, and the base of troops and bosses.
//
// The template holds a Collider, a PivotMarker and a DebrisMarker, and an Animator that takes the trigger "Damaged"
// and the bools "Death" and "DeathEnd". No clip may move the pivot itself: the fall does.
class Wreck : public Pawn {
 public:
  static constexpr int BOLLARD_BASE_ID = 2200000;

  WreckStatus Stat;
  Ref<Node> PivotTrans;
  Ref<Node> DebrisObj;
  bool AreYouRockType = false;
  Broadcaster<ScorePeriod>::MIC OnBehaviorScoreMic;

  void InitizlieWholeInfo(const WreckStatus& wreckStatus);
  void Initialize() override;
  virtual void InitializeFSMStates();
  virtual void InitializeWreckInfo(const WreckStatus& stat);
  void SetPositionAndScale(Vec3 wreckPos);

  void ReceiveDamage(float damage);  // already divided by its defence
  float CalculateDamageFromDefensive(float damageAmount) const { return damageAmount / Stat.Def; }
  bool IsWreckAlive() const { return !IsDead(); }  // a falling one still is
  bool IsFallingOrDead() const { return IsDead() || CurrentState() == ePawnState::Battle_Destroying; }
  bool IsBollard() const;
  bool AreYouBoss() const;

  Vec3 TopCenter() const;
  float GetHitPosOffsetX(Vec3 hitPos) const;
  void SetAnimatorByDeath(bool isInactiveGauge);
  void SayWreckDestroyToCamera(float offsetX, eBehaviorState behavior);
  const Broadcaster<ScorePeriod>& OnBehaviorScoreBroadcaster() const { return OnBehaviorScoreMic.Broadcaster(); }

 protected:
  void findPivotAndDebris();  // and hides the debris
};

}  // namespace skarn
