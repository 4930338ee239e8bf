/*
 * Sorts a layout's places by lane and hands out a shuffled selection of them. Initialize has to
 * come first: it fills the lane table that the count and the selection read, and gives each unit
 * the lane that its troop or prop later takes.
 */
#include "actors/spawning/SpawnTemplate.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/RandomPicks.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(SpawnUnit);
REGISTER_COMPONENT(SpawnTemplate);

float SpawnUnit::OffsetX() const { return Owner().LocalPosition().x; }

void SpawnUnit::Declare(Fields& fields) { FIELDS(Radius, Size); }

void SpawnTemplate::Initialize() {
  // Starting from empty lanes keeps a second call from listing the units twice.
  SpawnUnitByLaneDic = {};
  for (int lane = 0; lane < std::ssize(UnitOwnerLanes); ++lane) {
    for (SpawnUnit* unit : UnitOwnerLanes[lane]->GetAllInChildren<SpawnUnit>()) {
      unit->OwnerLane = lane;
      // at() throws for a unit below a sixth entry.
      SpawnUnitByLaneDic.at(lane).emplace_back(unit);
    }
  }
}

std::vector<SpawnUnit*> SpawnTemplate::spawnUnitsByAllLane() const {
  std::vector<SpawnUnit*> units;
  for (const auto& lane : SpawnUnitByLaneDic) units.insert(units.end(), lane.begin(), lane.end());
  return units;
}

int SpawnTemplate::TotalSpawnUnitCount() const { return static_cast<int>(spawnUnitsByAllLane().size()); }

std::vector<SpawnUnit*> SpawnTemplate::CreateRandomOrderSpawnUnits(std::int64_t stage, eSpawnArea where) const {
  const int total = TotalSpawnUnitCount();
  std::vector<SpawnUnit*> units = spawnUnitsByAllLane();
  if (where == eSpawnArea::FrontTroop || where == eSpawnArea::BehindTroop) {
    // The cap at total keeps resize from growing the list with null pointers. With wanted at 24,
    // 24 / 10 is 2, so at most 2 places drop out.
    const int wanted = std::min(total, GameData::GetRelevantTroopCount(stage, where));
    units.resize(wanted - Random::Range(0, wanted / 10));
  } else {
    units.resize(Random::Range(total / 2, total));
  }
  Sorter::RandomSort(units);
  return units;
}

void SpawnTemplate::Declare(Fields& fields) { FIELDS(UnitOwnerLanes); }

}  // namespace skarn
