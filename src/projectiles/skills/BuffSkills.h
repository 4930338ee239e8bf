#pragma once

#include "projectiles/skills/BeastSkillPattern.h"

namespace skarn {

// A buff that lasts until the stage changes. The skill stays on for that long, so it is cast once a stage.
class StageBuffSkill : public BeastSkillPattern {
 protected:
  void setSkillFinishCallBacks() override;
  virtual void endBuff() {}
};

class BeastSkillState_AttackGoldUp : public StageBuffSkill {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Move); }

 private:
  void shoot(Vec3) override;
};

class BeastSkillState_AttackGoldUpWhole : public StageBuffSkill {
 public:
  void EnterAction() override;

 private:
  void shoot(Vec3) override;
  void endBuff() override;
  void playFXToWholeBeast() const;
};

class BeastSkillState_OffensePowerUp : public StageBuffSkill {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Idle); }

 private:
  void shoot(Vec3) override;
  void endBuff() override;
};

class BeastSkillState_OffensePowerUpWhole : public StageBuffSkill {
 public:
  void EnterAction() override;

 private:
  void shoot(Vec3) override;
  void endBuff() override;
  void playFXToWholeBeast() const;
};

// For the beast alone or for the team. The beast's states switch it off; the shortened waits last the stage.
class BeastSkillState_AttackSpeedUp : public BeastSkillPattern {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Attack); }

 private:
  void shoot(Vec3) override;
  void setSkillFinishCallBacks() override;
};

// The heals restore a share of the maximum stamina, and are over at once.
class BeastSkillState_HealSelf : public BeastSkillPattern {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Move); }

 private:
  void shoot(Vec3) override;
};

class BeastSkillState_HealSelfOnAttack : public BeastSkillPattern {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Attack); }

 private:
  void shoot(Vec3) override;
};

class BeastSkillState_HealWhole : public BeastSkillPattern {
 public:
  void EnterAction() override { cast(ePawnState::Battle_Move); }

 private:
  void shoot(Vec3) override;
};

}  // namespace skarn
