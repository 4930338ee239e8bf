#pragma once

#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

// A hit effect that deals AffectCount ticks, each followed by AffectPeriod seconds, for as long as its wreck stands.
class DotPerform : public ProjectilePerform {
 protected:
  // What is left of the ticks' time when the wreck is gone.
  enum class Remainder { Dropped, Waited };

  // On the owner beast's target, whichever that is at each tick.
  Routine DotDamageToWreck(const ProjectileRes* resInfo, ProjectileAttr attr, Remainder remainder);
  // On the first wreck that stands in the range now, and on no other.
  Routine DotDamageToWreck(const ProjectileRes* resInfo, ProjectileAttr attr, RangeXInfo range);

  // This one plays the descriptor's effect and damages the leftmost live wreck, but asks the loot of `wreck`.
  virtual void dealTick(const ProjectileRes& resInfo, const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos) const;
  virtual Vec3 GetHitPosition(const ProjectileAttr& attr, const Wreck& wreck, int tick) const = 0;

  static void damageLeftmost(const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos);
};

}  // namespace skarn
