/*
 * Loads two lists of map prefabs into the game data's map table by id, once each list is sorted
 * and rid of repeated ids. Ordinary maps take their type from the id, while those of the boss list
 * are typed Boss whatever their id.
 */
#include "battle/map/MapElements.h"

#include <algorithm>

#include "actors/spawning/WreckSpawnZones.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(MapElements);

namespace {

// Of sets with one id, the first stays.
void SortUnique(std::vector<MapElements::MapSet>& sets) {
  // Sorting puts equal ids side by side, as unique needs, and a stable sort keeps their authored
  // order, so the one that stays is the first listed.
  std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.SubId < b.SubId; });
  const auto isSame = [](const auto& a, const auto& b) { return a.SubId == b.SubId; };
  sets.erase(std::unique(sets.begin(), sets.end(), isSame), sets.end());
}

}  // namespace

void MapElements::MapSet::Declare(Fields& fields) { FIELDS(SubId, Prefab); }

void MapElements::Declare(Fields& fields) { FIELDS(mapSets, bossMapSets, wreckSpawnZones); }

void MapElements::InitializeElement() {
  SortUnique(mapSets);
  SortUnique(bossMapSets);
  auto& maps = GameData::Instance().MapDic;
  for (const MapSet& set : mapSets) maps.Add(set.SubId, {GameData::GetMapTypeById(set.SubId), set.Prefab});
  for (const MapSet& set : bossMapSets) maps.Add(set.SubId, {eMapType::Boss, set.Prefab});
  wreckSpawnZones->Initialize();
}

}  // namespace skarn
