#pragma once

#include "app/Prelude.h"
#include "engine/scene/Ref.h"

namespace skarn {

class SupportFireBattler;

// Carries out what the support-fire buttons call, and owns the two flying units.
class SupportFireHandler {
 public:
  void Initialize();
  void PrepareSupportFire();
  void ListenToStageChangeEvent();

  void ListenToSupportFire1ButtonEvent();  // the fire bomb
  void ListenToSupportFire2ButtonEvent();  // the healer
  void ListenToSupportFire3ButtonEvent();  // the attacker
  void ListenToSupportFire4ButtonEvent();  // invincibility: the button has already raised the shields

  SupportFireBattler& FlyHealer() const { return *flyHealer; }
  SupportFireBattler& FlyAttacker() const { return *flyAttacker; }

 private:
  Ref<SupportFireBattler> flyHealer, flyAttacker;
};

}  // namespace skarn
