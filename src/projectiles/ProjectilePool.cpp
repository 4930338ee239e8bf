/*
 * Builds pools of ready-made shots and sends each shot out with a way home. A pool is made from a
 * descriptor, whose prefab fills it, and keeps that descriptor for later shots. Popping with
 * attributes starts the shot at once, and its death callback pushes it back.
 */
#include "projectiles/ProjectilePool.h"

#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {

namespace {

ProjectilePool& MakePool(ProjectileRes& res, std::string poolName, Node* parent, int firstCnt, int allocCnt) {
  auto& pool = GameObjectCreator::MakeEmptyGameObject(std::move(poolName), parent).Add<ProjectilePool>();
  // Reads the prefab now, so a descriptor must have its final prefab before it comes here.
  pool.Initialize(*res.ProjectilePrefab, firstCnt, allocCnt);
  pool.InitializeRes(res);
  return pool;
}

}  // namespace

ProjectilePool& ProjectilePool::CreatePool(eProjectileType type, std::string poolName, Node* parent, int firstCnt,
                                           int allocCnt) {
  return MakePool(GameHost::ProjectileResFactory().Get(type), std::move(poolName), parent, firstCnt, allocCnt);
}

ProjectilePool& ProjectilePool::CreatePoolByBeastID(int beastID, std::string poolName, Node* parent, int firstCnt,
                                                    int allocCnt) {
  const eProjectileType type = GameHost::GameDB().GetProjectileTypeByBeastID(beastID);
  skarn::ProjectileRes& res = GameHost::ProjectileResFactory().GetProjectileResByBeastID(type, beastID);
  // Only a beast's normal attack takes its look and sound from the beast id; other descriptors are
  // used as they are. This has to happen before MakePool fills the pool.
  if (auto* normalAttack = dynamic_cast<ProjectileRes_Beast*>(&res)) {
    normalAttack->SetProjectilePrefabByBeastID(beastID);
    normalAttack->SetSoundFileNameByBeastID(beastID);
  }
  return MakePool(res, std::move(poolName), parent, firstCnt, allocCnt);
}

ProjectilePlayer& ProjectilePool::PopObj(Vec2 spawnPos, ProjectileAttrPtr attr) {
  return PopObj(spawnPos, *ProjectileRes, std::move(attr));
}

ProjectilePlayer& ProjectilePool::PopObj(Vec2 spawnPos, skarn::ProjectileRes& res, ProjectileAttrPtr attr) {
  ProjectilePlayer& player = PopObj(spawnPos);
  // The shooter's own callback runs first, while the shot is still out of the pool. Attributes
  // serve one shot at a time: popping twice with the same ones would wrap this callback twice and
  // push the object twice.
  attr->OnProjectilePlayerDeath = [this, earlier = std::move(attr->OnProjectilePlayerDeath)](ProjectilePlayer& spent) {
    Call(earlier, spent);
    PushObj(spent);
  };
  player.Initialize(res, std::move(attr));
  player.Play();
  return player;
}

void ProjectilePool::PushObj(ProjectilePlayer& target) {
  target.CancelCalls();  // a late clear would end the object's next shot
  PositionObjectPool::PushObj(target);
}

void ProjectilePool::ForcePushWholeProjectile() {
  // Clears without waiting for the particles; a shot popped with attributes returns through its
  // death callback.
  for (ProjectilePlayer* player : Owner().GetAllInChildren<ProjectilePlayer>()) player->forceClear();
}

}  // namespace skarn
