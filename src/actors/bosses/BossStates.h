#pragma once

#include "actors/bosses/Boss.h"

namespace skarn {

// Looks for beasts twice a second.
class BossStateBattle_Idle : public StateOf<Boss> {
 public:
  using StateOf::StateOf;

  void Enter() override { elapsedTime = 0; }
  void Doing() override;

 protected:
  virtual void startAttack();

 private:
  float elapsedTime = 0;
};

// The idle of the giants, which the view must widen for.
class BossStateBattle_GreenLight_Idle : public BossStateBattle_Idle {
 public:
  using BossStateBattle_Idle::BossStateBattle_Idle;

 protected:
  void startAttack() override;
};

// Lasts until the boss's routine or animation calls `FinishAttack`.
class BossStateBattle_Attack : public StateOf<Boss> {
 public:
  using StateOf::StateOf;

  void Enter() override { owner.Fire(); }
};

class BossStateBattle_AfterAttack : public StateOf<Boss> {
 public:
  using StateOf::StateOf;

  void Enter() override { elapsedTime = 0; }
  void Doing() override;

 private:
  float elapsedTime = 0;
};

}  // namespace skarn
