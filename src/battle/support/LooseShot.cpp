/*
 * Clones a projectile from its prefab, ties it to the given attributes and plays it.
 */
#include "battle/support/LooseShot.h"

#include "battle/GameHost.h"
#include "engine/scene/Node.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/ProjectileRes.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {

void PlayLooseShot(eProjectileType type, Vec3 start, const ProjectileAttrPtr& attr) {
  ProjectileRes& res = GameHost::ProjectileResFactory().Get(type);
  ProjectilePlayer& shot = CloneOf(*res.ProjectilePrefab);
  shot.Owner().SetPosition(start);
  // The attributes now point to this one shot, so they must not be shared with another that is
  // still in flight. The death handler is set before Play and is what frees the clone.
  attr->Player = &shot;
  attr->OnProjectilePlayerDeath = [](ProjectilePlayer& spent) { spent.Owner().Destroy(); };
  shot.Initialize(res, attr);
  shot.Play();
}

}  // namespace skarn
