/*
 * Sets a wreck up from its status record, takes its damage and reports blows to the camera.
 * ReceiveDamage lowers the hit points until a blow uses them up, then moves the wreck into its
 * destroying state once; the fall itself is run by that state. Reports go out through
 * OnBehaviorScoreMic, a camera move first and a zoom after it.
 */
#include "actors/wrecks/Wreck.h"

#include <algorithm>

#include "actors/pawn/Markers.h"
#include "actors/wrecks/WreckStates.h"
#include "app/effects/GaugeBar.h"
#include "battle/GameHost.h"
#include "battle/camera/BehaviorScore.h"
#include "data/IDFinder.h"
#include "engine/animation/Animator.h"

namespace skarn {

// The order matters: the states are registered before the first one is set, and Stat is filled
// before the rock check reads its ID.
void Wreck::InitizlieWholeInfo(const WreckStatus& wreckStatus) {
  Initialize();
  InitializeFSMStates();
  InitializeState(ePawnState::Battle_Spawn);
  InitializeWreckInfo(wreckStatus);
  findPivotAndDebris();
  AreYouRockType = std::ranges::count(IDFinder::FindRockTypeWreckIDs(), Stat.ID) > 0;
}

// The wreck is placed and scaled afterwards, and the gauge with it.
void Wreck::Initialize() {
  constexpr Vec3 kGaugeLift{0, 1.27f, 0};
  constexpr float kGaugeScale = 0.25f;
  Pawn::Initialize();
  MainGauge->Owner().SetPosition(TopCenter() + kGaugeLift);
  MainGauge->Owner().SetLocalScale(kGaugeScale);
  MainGauge->SetGaugeColor({1, 0, 0, 1});
}

void Wreck::InitializeFSMStates() {
  StateList.Add<WreckStateBattle_Spawn>(ePawnState::Battle_Spawn, *this);
  StateList.Add<WreckStateBattle_Idle>(ePawnState::Battle_Idle, *this);
  StateList.Add<WreckStateBattle_Destroying>(ePawnState::Battle_Destroying, *this);
  StateList.Add<WreckStateBattle_Death>(ePawnState::Battle_Death, *this);
}

void Wreck::InitializeWreckInfo(const WreckStatus& stat) {
  Stat = stat;
  // A wreck starts at full strength whatever HP the record carries.
  Stat.HP = Stat.MaxHP;
}

void Wreck::findPivotAndDebris() {
  PivotTrans = FindMarked<PivotMarker>(Owner());
  DebrisObj = FindMarked<DebrisMarker>(Owner());
  // Stays hidden until WreckStateBattle_Destroying ends the fall.
  DebrisObj->SetActive(false);
}

void Wreck::SetPositionAndScale(Vec3 wreckPos) {
  constexpr float kScale = 10;
  Owner().SetLocalPosition(wreckPos);
  Owner().SetLocalScale(kScale);
}

void Wreck::ReceiveDamage(float damage) {
  // A blow equal to what is left is fatal: with 30 hit points, 29 leaves 1 and 30 starts the fall.
  if (damage < Stat.HP) {
    Stat.HP -= damage;
    MainGauge->SetValue(Stat.HPRate());
    SayWreckDestroyToCamera(0, eBehaviorState::ToMove_WreckDamage);
    Animator->SetTrigger("Damaged");
    return;
  }
  Stat.HP = 0;
  MainGauge->SetValue(0);
  // Blows that land during the fall end here; otherwise each would enter the destroying state anew
  // and replay its explosion.
  if (IsFallingOrDead()) return;
  SayWreckDestroyToCamera(0, eBehaviorState::ToMove_WreckDestroy);
  SetCurrentState(ePawnState::Battle_Destroying);
}

// Both bounds are exclusive, so the base ID itself is no bollard.
bool Wreck::IsBollard() const { return Stat.ID > BOLLARD_BASE_ID && Stat.ID < IDFinder::kTroopBase; }

bool Wreck::AreYouBoss() const { return Stat.ID > IDFinder::kBossBase; }

Vec3 Wreck::TopCenter() const { return Position() + Vec3(0, colliderOffset.y, 0); }

// Higher blows are shown farther out.
float Wreck::GetHitPosOffsetX(Vec3 hitPos) const {
  struct Step {
    float Above, Factor;
  };
  // Ordered from the highest step down, as the first match wins. A building hit 4.5 above its
  // position fails the 5 step, passes the 4 step and gets 0.4 * 5 = 2; at a height of 2 or less it
  // gets the plain 0.4.
  constexpr Step kSteps[] = {{5, 6}, {4, 5}, {3, 3}, {2, 2}};
  const float base = IsBollard() ? 0.2f : 0.4f;
  const float height = hitPos.y - Position().y;
  for (const Step& step : kSteps) {
    if (height > step.Above) return base * step.Factor;
  }
  return base;
}

void Wreck::SetAnimatorByDeath(bool isInactiveGauge) {
  Animator->SetBool("Death", true);
  if (isInactiveGauge) SetActiveMainGaugeBar(false);
}

void Wreck::SayWreckDestroyToCamera(float offsetX, eBehaviorState behavior) {
  BehaviorScore& scores = GameHost::BehaviorScore();
  // This refers to the battle's shared record, so each report overwrites the position left by the
  // one before it.
  ScorePeriod& move = scores.CameraMoveScorePeriods[behavior];
  move.Position = Position() + Vec3(offsetX, 0, 0);
  OnBehaviorScoreMic.Say(move);
  OnBehaviorScoreMic.Say(scores.ZoomInOutScorePeriods[eBehaviorState::ToZoom_Attack]);
}

}  // namespace skarn
