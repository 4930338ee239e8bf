#pragma once

#include "data/Kinds.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "projectiles/RangeCreator.h"

namespace engine {
class Node;
}

namespace skarn {

class Troop;

struct TroopAttackAttr {
  float AttackDelay = 0;  // seconds between volleys
  float AttackRange = 33.5f;
  eTroopFire FireType = eTroopFire::Normal;
  int OneTimeAttackCount = 0;
  Ref<Node> FireSpawn;
  Ref<Troop> owner;

  Vec3 FireSpawnPos() const;
  RangeXInfo LeftAttackRange() const;
  RangeXInfo RightAttackRange() const;
  RangeXInfo AttackRangeByLookAt() const;
};

class ITroopAttack {
 public:
  virtual ~ITroopAttack() = default;
  virtual Routine ExecuteAttack() = 0;  // one volley, to run on the troop
};

// Shots that hit or miss at once, each drawn as a trail.
class TroopNormalAttack : public ITroopAttack {
 public:
  explicit TroopNormalAttack(Troop& troop) : troop(troop) {}
  Routine ExecuteAttack() override;

 private:
  Vec2 resolveShot() const;  // where it ends

  Troop& troop;
};

class TroopMissileAttack : public ITroopAttack {
 public:
  explicit TroopMissileAttack(Troop& troop) : troop(troop) {}
  Routine ExecuteAttack() override;

 private:
  Troop& troop;
};

}  // namespace skarn
