#pragma once

#include "battle/support/SupportFireBattler.h"

namespace skarn {

// Stops before each wreck and shoots healing at the beasts around it.
class SupportFireFlyHealer : public SupportFireBattler {
 public:
  static constexpr float healShootRange = 15;

  void Initialize() override;
  void InitializeFSMStates() override;

 private:
  void ExecuteAct() override;
  Vec3 findHealTarget() const;
};

// Shoots at the wreck ahead of it.
class SupportFireFlyAttacker : public SupportFireBattler {
 public:
  void Initialize() override;
  void InitializeFSMStates() override;

 private:
  void ExecuteAct() override;
};

}  // namespace skarn
