#pragma once

#include "data/records/BeastData.h"

namespace skarn {

// The battle's view of one owned beast. Every value is read from the tables when it is asked for, so a level-up
// counts at once.
class BeastStatus {
 public:
  explicit BeastStatus(BeastDataPtr data);

  int ID() const { return beastData->ID; }
  eBeastRole Role() const { return beastData->Role(); }
  float Stamina() const { return beastData->Stamina(); }
  void SetStamina(float value) { beastData->SetStamina(value); }
  float MaxStamina() const;
  float StaminaRate() const { return Stamina() / MaxStamina(); }
  float Power() const;
  float Defense() const;
  float MoveSpeed() const;
  float AfterAttack();  // seconds; every read draws a new spread
  float CriChance() const;
  float CriRate() const;
  float GoldLootChance() const;
  float GoldLootRate() const;
  float MeatLootChance() const;
  float CandyLootChance() const;
  static constexpr float AniSpeed() { return 1; }

  // Each draws a new spread.
  void SetMoveSpeedCondition();
  void SetAfterAttackCondition();

 private:
  static constexpr float assistMoveSpeedMaxRate = 0.1f;
  static constexpr float assistAfterAttackMaxRate = 0.35f;

  BeastDataPtr beastData;
  float assistMoveSpeedRate = 0;
  float assistAfterAttackRate = 0;
};

// What holds for one beast only while it is in the battle.
struct BeastPlayStatus {
  static constexpr float SKILL_SCALE_UP_RATIO = 0.15f;

  float SpawnDelay = 0;    // seconds
  bool IsStandBy = false;  // holds the beast in its spawn state
  int CurStageLaneIndex = 0;
  float AttackRange = 0;  // world units ahead of it
};

}  // namespace skarn
