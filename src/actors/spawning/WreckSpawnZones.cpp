/*
 * Turns the area nodes of the map into numeric spans, looked up by zone and kind of area.
 * Initialize measures the nodes, so it must run before a lookup, and a node that moves later is
 * not followed until it runs again. GetSpawnPosition builds on GetSpawnArea and adds the map's own
 * height.
 */
#include "actors/spawning/WreckSpawnZones.h"

#include "battle/GameHost.h"
#include "battle/map/BattleMapGenerator.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(WreckSpawnZones);

void BattleZone::Declare(Fields& fields) { FIELDS(ProbArea, TroopFrontArea, WreckArea, TroopBehindArea); }

void WreckSpawnZones::Initialize() {
  SpawnAreaDic.Clear();
  for (const BattleZone& zone : BattleZones) {
    // The count before the insertion is the key: the first zone gets 0, which is BattleZone1. The
    // order of BattleZones therefore decides which zone is which.
    auto& spans = SpawnAreaDic.Add(static_cast<eBattleZone>(SpawnAreaDic.Count()), {});
    const auto add = [&spans](eSpawnArea where, const Node* area) {
      if (!area) return;
      const Vec3 rightEdge = area->Position();
      // A right edge at 50 and a width of 20 give a span from 30 to 50, with its centre at 40.
      spans.Add(where, {rightEdge.x - area->Require<SpriteView>().Bounds().Width(), rightEdge.x, rightEdge.y});
    };
    add(eSpawnArea::Prob, zone.ProbArea);
    add(eSpawnArea::FrontTroop, zone.TroopFrontArea);
    add(eSpawnArea::Wreck, zone.WreckArea);
    add(eSpawnArea::BehindTroop, zone.TroopBehindArea);
  }
}

const SpawnArea& WreckSpawnZones::GetSpawnArea(eBattleZone zoneType, eSpawnArea wreckType) const {
  return SpawnAreaDic[zoneType][wreckType];
}

Vec3 WreckSpawnZones::GetSpawnPosition(eBattleZone zoneType, eSpawnArea wreckType) const {
  const SpawnArea& area = GetSpawnArea(zoneType, wreckType);
  return {area.Center(), GameHost::BattleMapGenerator().MapLocalPosY() + area.PosY, 0};
}

void WreckSpawnZones::Declare(Fields& fields) { FIELDS(BattleZones, BossArea); }

std::vector<std::string> WreckSpawnZones::Gaps() const {
  const auto isWhole = [](const BattleZone& zone) {
    return zone.ProbArea && zone.TroopFrontArea && zone.WreckArea && zone.TroopBehindArea;
  };
  // Initialize skips an absent area, but content still has to supply them all.
  if (BattleZones.size() == 4 && std::ranges::all_of(BattleZones, isWhole) && BossArea) return {};
  return {"the fullest stage needs four zones of four spans each, and the BossArea"};
}

}  // namespace skarn
