/*
 * Cuts a channelled shot short by deactivating its player, if any, and finishing its act.
 */
#include "projectiles/skills/BeastSkill.h"

#include "projectiles/ProjectilePlayer.h"

namespace skarn {

void BeastSkill::ForceRelease() {
  // Emptied before the shot is finished, so a second call, even one made from within FinishAct,
  // finds nothing to do.
  const ProjectileAttrPtr shot = std::exchange(ProjectileAttr, nullptr);
  if (!shot) return;
  if (shot->Player) shot->Player->ForceInActive();
  shot->FinishAct();
}

}  // namespace skarn
