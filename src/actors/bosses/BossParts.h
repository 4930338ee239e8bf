#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

// What a boss's template tells the boss: where it fires from, and when its animation strikes.

// On the root.
class BossFireSpawn : public Component {
 public:
  std::vector<Ref<Node>> BindFireSpawns;

  Vec3 operator[](int index) const { return BindFireSpawns.at(index)->Position(); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

// Beside the animator. Passes the hit events up as "onAttackA" and "onAttackB", which strike at these points.
class BossAnimationEvent : public Component {
 public:
  Ref<Node> ContactorA, ContactorB;

  void Attack1HitEvent() { Owner().SendUpwards("onAttackA"); }
  void Attack2HitEvent() { Owner().SendUpwards("onAttackB"); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

// On the general's root.
class BossGeneralFireSpawn : public Component {
 public:
  static constexpr int MAIN_ARMAMENT_COUNT = 6, MISSILE_LAUNCHER_COUNT = 2;

  std::vector<Ref<Node>> BindLauncherFireSpawns, BindMainArmamentsFireSpawns;

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

// Beside the general's animator.
class BossGeneralAnimationEvent : public Component {
 public:
  void FireMainArmament1() { Owner().SendUpwards("FirstFire"); }
  void FireMainArmament2() { Owner().SendUpwards("SecondFire"); }
  void FireMainArmament3() { Owner().SendUpwards("ThirdFire"); }
  void FireMissile() { Owner().SendUpwards("OnMissileLauncher"); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

}  // namespace skarn
