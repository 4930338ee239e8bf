/*
 * Drives a support battler that flies in, fights for Duration and flies home, as a state machine
 * stepped by OnFrame. Spawn waits for a beast and hands over to Idle; when the time is up,
 * ExitBattle takes it back to the left and switches it off. Initialize and InitializeFSMStates
 * must run before EnterTheBattle, because entering a state uses the animator and the state list.
 * Shots are armed in BeginShot and let off by an event of the attack animation.
 */
#include "battle/support/SupportFireBattler.h"

#include <algorithm>
#include <cmath>

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

using enum eSupportFireBattlerState;

constexpr float kScale = 8;
constexpr float kAltitude = 8, kOutOfViewMargin = 3;
constexpr int kFirstShots = 3, kMoreShots = 1;

// Waits until a beast has walked into the view.
class SupportFireState_Spawn : public StateOf<SupportFireBattler> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    elapsedTime = 0;
    owner.SetMoving(false);
  }

  void Doing() override {
    elapsedTime += Time::Delta();
    // The search for beasts runs about every 0.3 s, not each frame. This elapsedTime belongs to
    // the state and is not the one that OnFrame holds against Duration.
    if (elapsedTime < idiotTime) return;
    elapsedTime = 0;
    if (!GameHost::BattleBeastGenerator().Finder().FindRightSideBeastsByPos({}).empty()) owner.SetCurrentState(Idle);
  }

 private:
  static constexpr float idiotTime = 0.3f;
  float elapsedTime = 0;
};

class SupportFireState_ExitBattle : public StateOf<SupportFireBattler> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.SetFaceDir(eSupportFireDir::Left);
    owner.SetMoving(true);
  }

  void Doing() override {
    // Nothing may follow the exit here, since it has already switched the battler to Spawn and
    // turned it off.
    if (owner.IsExitTheBattle()) return owner.ExitTheBattle();
    owner.Move(SupportFireBattler::ExitSpeed);
  }
};

}  // namespace

void SupportFireBattler::Declare(Fields& fields) {
  FIELDS(AttackContactor);
  // The name must match the event in the Attack animation, which Gaps checks.
  fields.On("OnShootProjectile", [this] { OnShootProjectile(); });
}

// An empty list means that the battler is complete. Without an Animator the list of events is
// empty, so the second gap is reported.
std::vector<std::string> SupportFireBattler::Gaps() const {
  std::vector<std::string> gaps;
  if (!AttackContactor) gaps.emplace_back("it has no muzzle");
  const Animator* machine = Owner().Get<Animator>();
  const auto events = machine ? machine->EventsOf("Attack") : std::vector<std::string_view>();
  if (std::count(events.begin(), events.end(), "OnShootProjectile") != 1) {
    gaps.emplace_back("its state Attack must send OnShootProjectile once");
  }
  return gaps;
}

void SupportFireBattler::Initialize() {
  animator = &Owner().Require<Animator>();
  Owner().SetLocalScale(kScale);
}

void SupportFireBattler::createPool(eProjectileType type, std::string name) {
  ProjectilePool = &ProjectilePool::CreatePool(type, std::move(name), GameHost::Battle().SupportFireFXPoolParent,
                                               kFirstShots, kMoreShots);
}

// Idle must be in StateList as well before the battler enters, since Spawn leads to it.
void SupportFireBattler::InitializeFSMStates() {
  StateList.Add(Spawn, std::make_unique<SupportFireState_Spawn>(*this));
  StateList.Add(ExitBattle, std::make_unique<SupportFireState_ExitBattle>(*this));
}

// Enters a state without leaving the one before. The new state is current before Enter runs, and
// listeners hear of it only afterwards.
void SupportFireBattler::InitializeState(eSupportFireBattlerState state) {
  currentState = state;
  StateList[state]->Enter();
  onChangeStageMIC.Say(state);
}

void SupportFireBattler::SetCurrentState(eSupportFireBattlerState state) {
  // The states stay in StateList, so one may switch to another from within its own Doing.
  StateList[currentState]->Exit();
  InitializeState(state);
}

void SupportFireBattler::OnFrame() {
  if (!IsActivate) return;
  elapsedTime += Time::Delta();
  // Without the second test ExitBattle would be entered again each frame once the time is up. The
  // new state already gets its Doing in this same frame.
  if (elapsedTime >= Duration && currentState != ExitBattle) SetCurrentState(ExitBattle);
  StateList[currentState]->Doing();
}

void SupportFireBattler::EnterTheBattle() {
  IsActivate = true;
  elapsedTime = 0;
  Owner().SetActive(true);
  SetStageChangeStatus();
}

void SupportFireBattler::ExitTheBattle() {
  IsActivate = false;
  SetStageChangeStatus();
  Owner().SetActive(false);
}

// Puts the battler back at the left of the view, waiting for a beast. The owner's elapsedTime is
// not reset, so with 20 s of 30 gone it has 10 s left after this; only EnterTheBattle starts the
// time anew.
void SupportFireBattler::SetStageChangeStatus() {
  // Drops a shot that was armed but not yet let off, so that a late animation event does not fire
  // it from the new place.
  ActionShootProjectile = nullptr;
  Owner().SetPosition({GameHost::GameScreen().GetBattleViewOffsetLeft() - kOutOfViewMargin,
                       GameHost::Battle().BattleResourcesTrans->Position().y + kAltitude, Position().z});
  SetFaceDir(eSupportFireDir::Right);
  SetCurrentState(Spawn);
}

// It flies all the way back to where the stage began.
bool SupportFireBattler::IsExitTheBattle() const {
  // For a world width of 40 the battler is gone below x = -23.
  return Position().x < -GameHost::GameScreen().BattleWorldWidth() / 2 - kOutOfViewMargin;
}

void SupportFireBattler::Move(float speed) {
  Owner().Translate({(FaceDir() == eSupportFireDir::Right ? speed : -speed) * Time::Delta(), 0, 0});
}

void SupportFireBattler::FlyAlong() {
  SetMoving(true);
  // With no living beast left it turns back, and Move takes its direction from this facing, so the
  // order matters.
  SetFaceDir(GameHost::hasAliveBeast() ? eSupportFireDir::Right : eSupportFireDir::Left);
  Move(MoveSpeed);
}

void SupportFireBattler::SetMoving(bool isMove) { animator->SetBool("IsMove", isMove); }

void SupportFireBattler::BeginShot() {
  // Armed before the trigger, so the action is in place when the animation sends its event.
  ActionShootProjectile = [this] { ExecuteAct(); };
  SetMoving(false);
  animator->SetTrigger("Attack_1");
}

// The facing is stored nowhere but in the sign of the x scale, so a positive scale set anew, as in
// Initialize, also turns the battler to the right.
eSupportFireDir SupportFireBattler::FaceDir() const {
  return Owner().LocalScale().x > 0 ? eSupportFireDir::Right : eSupportFireDir::Left;
}

void SupportFireBattler::SetFaceDir(eSupportFireDir dir) {
  Vec3 scale = Owner().LocalScale();
  // Taking the size without its sign makes repeated calls harmless: left gives -8 from 8 and from
  // -8 alike.
  scale.x = dir == eSupportFireDir::Right ? std::abs(scale.x) : -std::abs(scale.x);
  Owner().SetLocalScale(scale);
}

RangeXInfo SupportFireBattler::MakeActDetectRangeInfo() const {
  // The range lies on the side faced at this moment, so it has to be made again after a turn or a
  // move.
  const eRangePivot side = FaceDir() == eSupportFireDir::Right ? eRangePivot::Right : eRangePivot::Left;
  return RangeCreator::GetRangeX(side, Position().x, ActDetectRange);
}

}  // namespace skarn
