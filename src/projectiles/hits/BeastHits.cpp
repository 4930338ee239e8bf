// The hit effects that reach beasts: the city's missiles and the healer's shell. Only templates name them.
#include "actors/beasts/Beast.h"
#include "actors/wrecks/Wreck.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

namespace {

// Wounds the closest beast at once, and explodes a moment later.
class ProjectilePerform_OneShotDamageToBeast : public ProjectilePerform {
  virtual double fuseTime() const { return 0.5; }
  // Runs before the damage is sent, so an override can still change AffectAmount.
  virtual void beforeDamage(ProjectileAttr&) {}
  virtual void explode(const ProjectileRes& resInfo, Vec3 position) { playExplosionFX(resInfo, position); }

  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    // Taken before the wait, so the explosion appears where the shot hit. With no beast in range
    // there is neither damage nor explosion, and the act finishes at once.
    const Vec3 position = attr->Player->Position();
    const RangeXInfo range = centreRange(*attr);
    if (Beast* beast = GameHost::BattleBeastGenerator().Finder().FindClosestBeast(range.StartX, range.EndX)) {
      beforeDamage(*attr);
      GameHost::SendDamageToBeast(*beast, attr->AffectAmount, position, true, eTroopFire::Normal);
      co_await Wait(fuseTime());
      explode(*resInfo, position);
    }
    attr->FinishAct();
  }
};

class ProjectilePerform_OneShotDamageToBeastByTroopMissile : public ProjectilePerform_OneShotDamageToBeast {
 protected:
  // Draws on the shared missile pool and ignores the effect set in the descriptor.
  void explode(const ProjectileRes&, Vec3 position) override { GameHost::TroopMissileHitFXPool().PopObj(position); }
};

class ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile
    : public ProjectilePerform_OneShotDamageToBeastByTroopMissile {
  double fuseTime() const override { return 0.2; }

  // What a beaten boss still has in the air must not turn the fight.
  void beforeDamage(ProjectileAttr& attr) override {
    const Wreck* boss = attr.Owner ? attr.Owner->Get<Wreck>() : nullptr;
    // Lowers the damage to 1, whatever it was: 250 becomes 1. A shot with no owner, or whose owner
    // has no Wreck, keeps its full amount.
    if (boss && boss->IsFallingOrDead()) attr.AffectAmount = 1;
    GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_hit");
  }

  // The ending for a shot that reached the ground: it explodes without a fuse and hurts no beast.
  Routine ExtraExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    explode(*resInfo, attr->Player->Position());
    attr->FinishAct();
    co_return;
  }
};

// Heals every beast in range, escaping ones too.
class ProjectilePerform_OneShotHealInRange : public ProjectilePerform {
  Routine ExecutePerform(const ProjectileRes*, ProjectileAttrPtr attr) override {
    constexpr double kLinger = 1.9;
    // The effect and the healing come at once, and the wait only keeps the act open for 1.9
    // seconds more. With no beast in range the effect still plays.
    GameHost::SupportFireHealInRageFXPool().PopObj(attr->Player->Position());
    healBeastInRange(*attr);
    co_await Wait(kLinger);
    attr->FinishAct();
  }

  static void healBeastInRange(const ProjectileAttr& attr) {
    const RangeXInfo range = centreRange(attr);
    for (Beast* beast : GameHost::BattleBeastGenerator().Finder().FindBeastsInRange(range.StartX, range.EndX)) {
      // Each beast gets the full AffectAmount; it is not shared out, so 100 over three beasts
      // heals 300 in all before any limit HealToBeast may set.
      GameHost::HealToBeast(
          *beast, attr.AffectAmount, [](Vec3, Node&) {}, true);
    }
  }
};

}  // namespace

// The templates rely on these names, so renaming a class means changing the templates that use it.
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageToBeast);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageToBeastByTroopMissile);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageToBeastsByBossGeneralMissile);
REGISTER_COMPONENT(ProjectilePerform_OneShotHealInRange);

}  // namespace skarn
