/*
 * Lends clones of one template node. Clones wait inactive under the pool's own node, and a pop
 * places them, clears their rotation and activates them. Initialize makes the first batch at once.
 */
#include "app/pools/GameObjectPool.h"

namespace skarn {

void GameObjectPool::Initialize(Node& original, int firstCount, int allocCount) {
  positionObjectPool = {firstCount, allocCount, [this, source = Ref<Node>(&original)] {
                          Node& copy = source->Clone(&Owner());
                          copy.SetActive(false);
                          return Ref<Node>(&copy);
                        }};
}

Node& GameObjectPool::PopObj(Vec2 spawnPos) {
  Node& obj = *positionObjectPool.Pop();
  obj.SetPosition(Vec3(spawnPos, 0));
  obj.SetRotation(0);
  obj.SetActive(true);
  return obj;
}

void GameObjectPool::PushObj(Node& target) {
  // The borrower may have hung the node elsewhere, where it could be destroyed with its new parent
  // while the pool still lists it.
  target.SetParent(&Owner());
  target.SetActive(false);
  positionObjectPool.Push(&target);
}

}  // namespace skarn
