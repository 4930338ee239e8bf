#pragma once

#include "actors/bosses/Boss.h"
#include "actors/bosses/BossSkillData.h"

namespace skarn {

// One of the giants of the late stages, which pick each attack from the skill table.
class BossExtention : public Boss {
 public:
  int AttackCount = 0;  // strikes an attack

  void Initialize() override;
  void InitializeFSMStates() override;
  void Fire() override;
  void PrepareBossPower() override { setBossPower(static_cast<float>(AttackCount)); }

 protected:
  static constexpr float ATTACK_DETECT_RANGE = 35;
  static constexpr int ATTACK_COUNT = 10;

  virtual void SetAttackData() = 0;  // the delay and the duration
  virtual void ReadyFire(const BossSkillData&) {}
  void addFightingStates();

 private:
  const BossSkillData& SelectSkill() const;
  Routine fire(BossSkillData skill);

  std::span<const BossSkillData> m_dicSkillDataSet;
  RangeXInfo attackRangeInfo;
};

class BossGreenLight : public BossExtention {
  void SetAttackData() override;
};

class BossEvilKing : public BossExtention {
  void SetAttackData() override;
};

// It neither sinks nor drops loot: its first death starts the ending.
class BossLast : public BossExtention {
 public:
  void InitializeFSMStates() override;

 private:
  void SetAttackData() override;
  void ReadyFire(const BossSkillData& skill) override;
};

}  // namespace skarn
