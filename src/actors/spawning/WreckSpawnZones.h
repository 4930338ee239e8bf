#pragma once

#include <vector>

#include "data/Kinds.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace skarn {

enum class eBattleZone { BattleZone1, BattleZone2, BattleZone3, BattleZone4 };

struct SpawnArea {
  float MinPosX = 0, MaxPosX = 0, PosY = 0;

  float Width() const { return MaxPosX - MinPosX; }
  float Center() const { return (MinPosX + MaxPosX) / 2; }
};

// Each area is a node at its span's right edge, with a SpriteView as wide as the span. Any may be absent.
struct BattleZone {
  Ref<Node> ProbArea, TroopFrontArea, WreckArea, TroopBehindArea;

  void Declare(Fields& fields);
};

// Where things may stand on the map: up to four zones from left to right, then the boss.
class WreckSpawnZones : public Component {
 public:
  std::vector<BattleZone> BattleZones;
  Ref<Node> BossArea;

  void Initialize();
  const SpawnArea& GetSpawnArea(eBattleZone zoneType, eSpawnArea wreckType) const;  // fails for an absent one
  Vec3 GetSpawnPosition(eBattleZone zoneType, eSpawnArea wreckType) const;

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

 private:
  OrderedMap<eBattleZone, OrderedMap<eSpawnArea, SpawnArea>> SpawnAreaDic;
};

}  // namespace skarn
