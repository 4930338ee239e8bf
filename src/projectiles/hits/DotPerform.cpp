/*
 * Runs the tick loops that derived effects await from their ExecutePerform. One loop asks the
 * owner beast for its target at every tick, the other keeps to a single wreck found at the start.
 * Both pass each tick to dealTick with a point from GetHitPosition, and derived classes shape the
 * hit by overriding these two. Neither loop calls FinishAct, so the awaiting routine has to.
 */
#include "projectiles/hits/DotPerform.h"

#include "actors/beasts/Beast.h"
#include "actors/wrecks/Wreck.h"
#include "battle/GameHost.h"

namespace skarn {

// The attributes are a copy, since the breath writes its next amount into the ones it shares between shots.
Routine DotPerform::DotDamageToWreck(const ProjectileRes* resInfo, ProjectileAttr attr, Remainder remainder) {
  for (int tick = 0; tick < attr.AffectCount; ++tick) {
    const Beast* beast = ownerBeast(attr);
    Wreck* target = beast ? beast->TargetWreck.Get() : nullptr;
    if (!target || target->IsDead()) {
      // Stopped at tick 2 of 5 with a period of 0.2, this waits 3 * 0.2 = 0.6 seconds, the time
      // the missing ticks would have taken.
      if (remainder == Remainder::Waited) co_await Wait(attr.AffectPeriod * float(attr.AffectCount - tick));
      co_return;
    }
    dealTick(*resInfo, attr, *target, GetHitPosition(attr, *target, tick));
    co_await Wait(attr.AffectPeriod);
  }
}

Routine DotPerform::DotDamageToWreck(const ProjectileRes* resInfo, ProjectileAttr attr, RangeXInfo range) {
  // Held as a Ref and tested before each tick, since the wreck may die or vanish during the wait.
  const Ref<Wreck> found = findWreck(range);
  for (int tick = 0; tick < attr.AffectCount && found && !found->IsDead(); ++tick) {
    dealTick(*resInfo, attr, *found, GetHitPosition(attr, *found, tick));
    co_await Wait(attr.AffectPeriod);
  }
}

void DotPerform::dealTick(const ProjectileRes& resInfo, const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos) const {
  playExplosionFX(resInfo, hitPos);
  damageLeftmost(attr, wreck, hitPos);
}

void DotPerform::damageLeftmost(const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos) {
  const float damage = GameHost::SendDamageToWreck(attr.AffectAmount, rollCritical(attr), hitPos, false);
  requestReward(attr, wreck, damage, hitPos);
}

}  // namespace skarn
