#pragma once

#include "actors/wrecks/Wreck.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

// A wreck that fights back: it waits for a beast within its detect range, attacks, rests and attacks again.
// Its template is a wreck's (see Wreck) that carries its own scale.
class Boss : public Wreck {
 public:
  float AttackDetectRange = 0;  // to its left
  float AttackDelay = 0;        // seconds of rest between attacks
  float AttackDuration = 0;     // seconds; only the power formula reads it
  Ref<Node> FireSpawn;

  void Initialize() override;  // once `Stat` is set; leaves it idle
  void InitializeFSMStates() override;
  virtual void Fire() {}                // starts one attack
  virtual void PrepareBossPower() = 0;  // after the stage's troops are made

  RangeXInfo DetectRange() const;
  bool IsBeastDetected() const;
  // Starts the rest. A boss that is falling goes on falling.
  void FinishAttack();

 protected:
  // Spreads the stage's damage per second over the hits of one attack and its rest.
  void setBossPower(float attackCount);

  // The ground that an area attack covers, measured from the first point of the template's BossFireSpawn.
  RangeXInfo areaAttackRange() const;
  // The foremost beast takes the full power, those behind it a fifth.
  static void strikeArea(RangeXInfo range, float power, const Node& hitFX);
  static void playSound(const std::string& name);
};

}  // namespace skarn
