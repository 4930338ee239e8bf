#pragma once

#include <string>

#include "app/pools/PositionObjectPool.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/ProjectileType.h"

namespace skarn {

// Ready-made shots of one descriptor, for those who fire often.
class ProjectilePool : public PositionObjectPool<ProjectilePlayer> {
 public:
  static ProjectilePool& CreatePool(eProjectileType type, std::string poolName, Node* parent, int firstCnt,
                                    int allocCnt);
  static ProjectilePool& CreatePoolByBeastID(int beastID, std::string poolName, Node* parent, int firstCnt,
                                             int allocCnt);

  skarn::ProjectileRes* ProjectileRes = nullptr;  // the factory's

  void InitializeRes(skarn::ProjectileRes& res) { ProjectileRes = &res; }

  using PositionObjectPool::PopObj;  // with only a position: the caller plays it and hands it back
  // These play the shot, which comes back by itself.
  ProjectilePlayer& PopObj(Vec2 spawnPos, ProjectileAttrPtr attr);
  ProjectilePlayer& PopObj(Vec2 spawnPos, skarn::ProjectileRes& res, ProjectileAttrPtr attr);
  void PushObj(ProjectilePlayer& target) override;

  void ForcePushWholeProjectile();
};

}  // namespace skarn
