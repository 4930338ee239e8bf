#pragma once

#include <map>
#include <memory>

#include "projectiles/ProjectileRes.h"
#include "projectiles/ProjectileType.h"

namespace skarn {

// Owns the one descriptor of each type.
class ProjectileResFactory {
 public:
  void Initialize();  // once the registries are loaded, before any pool is made

  ProjectileRes* operator[](eProjectileType type) const;  // null for a type that has none
  ProjectileRes& Get(eProjectileType type) const;         // fails instead
  ProjectileRes& GetProjectileResByBeastID(eProjectileType type, int beastId) const;

 private:
  std::map<eProjectileType, std::unique_ptr<ProjectileRes>> projectileResources;
};

}  // namespace skarn
