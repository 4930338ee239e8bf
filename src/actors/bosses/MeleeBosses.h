#pragma once

#include "actors/bosses/Boss.h"

namespace skarn {

class BossAnimationEvent;

// A boss whose animation says when and where each of its two hands strikes.
class BossMelee : public Boss {
 public:
  void Initialize() override;
  void Declare(Fields& fields) override;

 protected:
  virtual void onAttackA(Vec3 contact) = 0;
  virtual void onAttackB(Vec3 contact) = 0;

 private:
  Ref<BossAnimationEvent> hands;
};

// Sixteen swings, each faster than the last, on the closest beast.
class BossMace : public BossMelee {
 public:
  BossMace();

  void Fire() override { setAnimatorByAttack(); }
  void PrepareBossPower() override;
  void Declare(Fields& fields) override;

 private:
  void onAttackA(Vec3 contact) override { sendDamageToBeast(contact, "Boss_600_skill1"); }
  void onAttackB(Vec3 contact) override { sendDamageToBeast(contact, "Boss_600_skill2"); }
  void onFinishAttackAnimation();
  void setAnimatorByAttack();
  void sendDamageToBeast(Vec3 contact, const char* sound);

  int maceAttackCount = 0;
  float addedAnimSpeed = 1;
};

// The same with slower, heavier swings.
class BossMeatMania : public BossMace {
 public:
  BossMeatMania() { AttackDuration = 14.43f; }
};

// Grinds the closest beast with each hand in turn.
class BossSlasher : public BossMelee {
 public:
  enum class eAttackHand { A, B };

  BossSlasher();

  void Fire() override;
  void PrepareBossPower() override { setBossPower(oneTimeAttackDamageCount); }

 private:
  static constexpr int oneTimeAttackDamageCount = 10;

  void onAttackA(Vec3 contact) override { StartRoutine(attackByDotDamage(contact)); }
  void onAttackB(Vec3 contact) override { onAttackA(contact); }
  Routine attackByDotDamage(Vec3 contact);

  eAttackHand attackHand = eAttackHand::A;  // the one last used
};

}  // namespace skarn
