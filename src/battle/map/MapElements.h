#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class WreckSpawnZones;

// The registry of maps.
class MapElements : public Component {
 public:
  struct MapSet {
    int SubId = 0;
    Ref<Node> Prefab;  // built with the registry: built during play, maps slowed the whole game (balance.md)

    void Declare(Fields& fields);
  };

  void InitializeElement();  // once: it fills the game data's map table

  const std::vector<MapSet>& MapSets() const { return mapSets; }
  const std::vector<MapSet>& BossMapSets() const { return bossMapSets; }
  skarn::WreckSpawnZones& WreckSpawnZones() const { return *wreckSpawnZones; }

  void Declare(Fields& fields) override;

 private:
  std::vector<MapSet> mapSets, bossMapSets;
  Ref<skarn::WreckSpawnZones> wreckSpawnZones;
};

}  // namespace skarn
