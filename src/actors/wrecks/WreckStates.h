#pragma once

#include "actors/wrecks/Wreck.h"

namespace skarn {

class WreckStateBattle_Spawn : public StateOf<Wreck> {
 public:
  using StateOf::StateOf;
};

class WreckStateBattle_Idle : public StateOf<Wreck> {
 public:
  using StateOf::StateOf;
};

// The fall: the wreck explodes, sinks ever faster, drops its loot and dies.
class WreckStateBattle_Destroying : public StateOf<Wreck> {
 public:
  using StateOf::StateOf;

  void Enter() override;
  void Doing() override;

 protected:
  virtual void burstTroops();              // those standing around it
  virtual int drawCandyDropCount() const;  // 5 to 9

 private:
  void playExplosion() const;
  void rollDrops() const;

  float crumbleSpeed = 0;
  float crumbleAccel = 0;
  float crumbleTargetY = 0;
};

// Asks whether the stage is cleared.
class WreckStateBattle_Death : public StateOf<Wreck> {
 public:
  using StateOf::StateOf;

  void Enter() override;
};

}  // namespace skarn
