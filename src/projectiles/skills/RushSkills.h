#pragma once

#include <optional>

#include "projectiles/skills/BeastAfterSkillPattern.h"
#include "projectiles/skills/BeastSkillPattern.h"

namespace skarn {

// A beast's dash to the next wreck, with its effect and its racing legs.
class Dash {
 public:
  bool IsRunning() const { return orginAnimatorSpeed.has_value(); }
  void Start(Beast& beast);
  bool Step(Beast& beast) const;  // true once the wreck is in reach, and so the beast's target
  void Stop(Beast& beast);

 private:
  std::optional<float> orginAnimatorSpeed;
  Ref<Node> effect;
};

// Stays in the skill state after the animation, and dashes until it can attack.
class BeastSkillState_Rush : public BeastSkillPattern {
 public:
  void EnterAction() override;
  void DoingAction() override;
  void ExitAction() override;

 private:
  void setOnFinishSkillAnimation(ePawnState) override;

  Dash dash;
};

// Only the wind-up: the dash and the blow are the after-skill state's.
class BeastSkillState_RushAttack : public BeastSkillPattern {
 public:
  void EnterAction() override;
};

class BeastAfterSkillState_RushAttack : public BeastAfterSkillPattern {
 public:
  void EnterAction() override;
  void DoingAction() override;
  void ExitAction() override;

 private:
  Dash dash;
};

}  // namespace skarn
