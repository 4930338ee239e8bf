/*
 * Joins a mover to its shot's hit test and hit effect. The effect runs as a routine of the mover,
 * so AllStop, also called when the mover is disabled, cuts off a running effect too.
 */
#include "projectiles/flight/ProjectileMove.h"

#include "projectiles/ProjectilePlayer.h"
#include "projectiles/flight/ProjectileJudge.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

bool ProjectileMove::tryHit(const ProjectileRes* resInfo, const ProjectileAttrPtr& attr) {
  const ProjectilePlayer& player = *attr->Player;
  if (!player.OnJudge->ExecuteJudge(*attr)) return false;
  StartRoutine(player.OnPerform->ExecutePerform(resInfo, attr));
  return true;
}

void ProjectileMove::startGroundHit(const ProjectileRes* resInfo, const ProjectileAttrPtr& attr) {
  StartRoutine(attr->Player->OnPerform->ExtraExecutePerform(resInfo, attr));
}

}  // namespace skarn
