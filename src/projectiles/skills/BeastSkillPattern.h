#pragma once

#include <memory>

#include "actors/pawn/PawnState.h"
#include "projectiles/ProjectileAttr.h"

namespace skarn {

class Beast;
class BeastSkill;
struct BeastSkillAttr;

// Carries out one beast's skill. The beast's skill state owns it, and runs EnterAction when the skill fires,
// DoingAction every frame of that state and ExitAction whenever the state is left, fired or not.
//
// A cast plays the skill animation: its fire event runs `shoot`, and its end sends the beast to the next state.
class BeastSkillPattern {
 public:
  virtual ~BeastSkillPattern() = default;

  void CacheValues(Beast& beast);

  virtual void EnterAction() = 0;
  virtual void DoingAction() {}
  virtual void ExitAction() {}

 protected:
  void cast(ePawnState nextState);
  void refuse();  // the skill is off again and the beast walks on

  virtual void shoot(Vec3 /*contactPos*/) {}
  virtual void setSkillFinishCallBacks();
  virtual void setOnFinishSkillAnimation(ePawnState state);

  void playSkillActiveSFX() const;
  Node* playSkillFXByBuffType(Vec3 spawnPos, Node* parent = nullptr) const;

  Beast* owner = nullptr;
  BeastSkill* skill = nullptr;
  BeastSkillAttr* skillAttr = nullptr;

 private:
  void setOnShootSkill();
};

// The behaviour of the beast's skill type, with the beast cached in it.
std::unique_ptr<BeastSkillPattern> createSkillFSMState(Beast& beast);

}  // namespace skarn
