#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace skarn {

enum class eSpawnObjectSize { Normal, Large };

// A place for one troop or prop. Its local x is the offset from the centre of the zone's span.
class SpawnUnit : public Component {
 public:
  int OwnerLane = 0;  // set by its template
  float Radius = 0;
  eSpawnObjectSize Size = eSpawnObjectSize::Normal;

  float OffsetX() const;

  void Declare(Fields& fields) override;
};

// A layout of places for one zone.
class SpawnTemplate : public Component {
 public:
  std::vector<Ref<Node>> UnitOwnerLanes;  // up to five; the units of lane n lie below entry n

  void Initialize();
  int TotalSpawnUnitCount() const;
  // The first few units in lane order, shuffled. How many depends on the stage, the area and chance.
  std::vector<SpawnUnit*> CreateRandomOrderSpawnUnits(std::int64_t stage, eSpawnArea where) const;

  void Declare(Fields& fields) override;

 private:
  std::vector<SpawnUnit*> spawnUnitsByAllLane() const;

  std::array<std::vector<Ref<SpawnUnit>>, 5> SpawnUnitByLaneDic;
};

}  // namespace skarn
