#pragma once

#include <memory>
#include <string>

#include "actors/pawn/FSMState.h"
#include "app/events/Broadcaster.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "projectiles/ProjectileType.h"
#include "projectiles/RangeCreator.h"

namespace engine {
class Animator;
}

namespace skarn {

class ProjectilePool;

enum class eSupportFireBattlerState { Spawn, Idle, Move, DoAct, ExitBattle };
enum class eSupportFireDir { Left, Right };

// A flying helper. It joins from the left for `Duration` game seconds, stage changes included, and fires only through
// its animation's "OnShootProjectile" event.
class SupportFireBattler : public Component {
 public:
  static constexpr float MoveSpeed = 10, ExitSpeed = 15;

  virtual void Initialize();
  virtual void InitializeFSMStates();  // the first and the last; a unit adds the other three
  void InitializeState(eSupportFireBattlerState state);
  void SetCurrentState(eSupportFireBattlerState state);
  eSupportFireBattlerState CurrentState() const { return currentState; }
  const Broadcaster<eSupportFireBattlerState>& OnChangeState() const { return onChangeStageMIC.Broadcaster(); }

  void EnterTheBattle();  // also while it is out: its time then starts over
  void ExitTheBattle();
  void SetStageChangeStatus();
  bool IsExitTheBattle() const;

  // For the states.
  void Move(float speed);
  void FlyAlong();  // onward while a beast fights, back when none does
  void SetMoving(bool isMove);
  void BeginShot();
  void OnShootProjectile() { CallOnce(ActionShootProjectile); }
  eSupportFireDir FaceDir() const;
  void SetFaceDir(eSupportFireDir dir);
  RangeXInfo MakeActDetectRangeInfo() const;  // on the side it faces
  Vec3 Position() const { return Owner().Position(); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

  bool IsActivate = false;
  float Duration = 0;
  float ActDetectRange = 0;

 protected:
  virtual void ExecuteAct() = 0;
  void createPool(eProjectileType type, std::string name);

  OrderedMap<eSupportFireBattlerState, std::unique_ptr<FSMState>> StateList;
  Ref<skarn::ProjectilePool> ProjectilePool;
  Ref<Node> AttackContactor;  // the muzzle

 private:
  void OnFrame() override;

  Ref<Animator> animator;
  Action ActionShootProjectile;
  Broadcaster<eSupportFireBattlerState>::MIC onChangeStageMIC;
  eSupportFireBattlerState currentState = eSupportFireBattlerState::Idle;
  float elapsedTime = 0;
};

}  // namespace skarn
