#pragma once

#include "projectiles/ProjectileAttr.h"
#include "projectiles/ProjectileType.h"

namespace skarn {

// Plays a shot that has no owner and no pool. It outlives its stage, and destroys itself when it is over.
void PlayLooseShot(eProjectileType type, Vec3 start, const ProjectileAttrPtr& attr);

}  // namespace skarn
