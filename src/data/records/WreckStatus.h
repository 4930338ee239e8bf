#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace skarn {

// The values of one building, bollard, troop or boss.
struct WreckStatus {
  int ID = 0;
  float MaxHP = 0;
  float HP = 0;
  float Def = 0;                    // damage is divided by it
  std::int64_t CrackTotalGold = 0;  // the base of what drops when it falls
  std::int64_t RemainGold = 0;      // what hits can still take
  double GoldPerDamage = 0;
  float Power = 0;  // per shot of a troop or boss

  float HPRate() const { return HP / MaxHP; }
  float DropChanceGold() const;
  float DropChanceMeat() const;
  float DropChanceCandy() const;
  std::int64_t DropGold() const;
  Ref<Node> Prefab() const;
};

}  // namespace skarn
