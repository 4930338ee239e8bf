#pragma once

#include "app/Prelude.h"
#include "app/pools/ObjectPool.h"
#include "engine/scene/Node.h"

namespace skarn {

// A pool of plain nodes, which may be turned and re-parented while they are out.
class GameObjectPool : public Component {
 public:
  void Initialize(Node& original, int firstCount, int allocCount);
  virtual Node& PopObj(Vec2 spawnPos);
  virtual void PushObj(Node& target);

 private:
  ObjectPool<Ref<Node>> positionObjectPool;
};

}  // namespace skarn
