#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/resource/TemplateRef.h"
#include "engine/scene/Node.h"

namespace skarn {

class WreckSpawnZones;

// The registry of maps.
class MapElements : public Component {
 public:
  struct MapSet {
    int SubId = 0;
    TemplateRef Prefab;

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
