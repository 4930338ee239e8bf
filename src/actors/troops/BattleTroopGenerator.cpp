/*
 * Fills the zones of a stage with troops and keeps track of them. For each zone, PrepareTroops
 * draws a layout, picks places from it, draws kinds for them and creates the troops, then sets
 * their power once the total is known. GenerateTroops holds the standing ones and
 * ReserveDestroyTroops the burst ones, which Troop::Burst moves across. Initialize must come
 * first, as it fetches the parent node for new troops.
 */
#include "actors/troops/BattleTroopGenerator.h"

#include "actors/RandomChoice.h"
#include "actors/spawning/SpawnTemplateElements.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/MapElements.h"
#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {

// A kind for each of `count` places, the flying ones first. Places stay empty where the theme has no kind for them.
std::vector<int> DrawTroopIDs(int count, eSpawnArea where, bool isAllFlying) {
  const std::vector<int> flying = IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly);
  const std::vector<int> ground = IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground);
  std::vector<int> ids;
  if (BattleTroopGenerator::HasFlyTroops() && !flying.empty()) {
    // A front zone may draw no flyers, while one behind a wreck draws at least one. The cap at
    // count below matters when there are fewer places than flyers drawn.
    const int flyers = isAllFlying ? count : Random::Range(where == eSpawnArea::FrontTroop ? 0 : 1, 3);
    while (std::ssize(ids) < std::min(flyers, count)) ids.push_back(PickOne(flying));
  }
  // Ground troops do not stand in for flyers in an all-flying zone, so it stays empty if the stage
  // has no flying kind.
  if (!isAllFlying && !ground.empty()) {
    while (std::ssize(ids) < count) ids.push_back(PickOne(ground));
  }
  return ids;
}

}  // namespace

bool BattleTroopGenerator::HasFlyTroops() { return UserProperty::CurrentStage.Value() >= FLY_TROOP_APPEAR_STAGE_NUM; }

void BattleTroopGenerator::Initialize() {
  GenerateTroops.clear();
  ReserveDestroyTroops.clear();
  troopParentTransform = GameHost::Battle().TroopsParent;
}

void BattleTroopGenerator::PrepareTroops() {
  if (UserProperty::CurrentStage.Value() == 1) return;
  createTroopBySpawnTemplate(eSpawnArea::FrontTroop);
  createTroopBySpawnTemplate(eSpawnArea::BehindTroop);
  // The power depends on this total, so both areas have to be filled first.
  CurStageTotalTroopNum = static_cast<int>(GenerateTroops.size());
  setAllTroopPower();
}

void BattleTroopGenerator::createTroopBySpawnTemplate(eSpawnArea where) {
  const App& app = App::Instance();
  const auto layouts = app.SpawnElements->FindTemplateByWreckCount(where, GameHost::CurStageWreckNum());
  for (int zone = 0; zone < std::ssize(layouts); ++zone) {
    const auto units = layouts[zone]->CreateRandomOrderSpawnUnits(UserProperty::CurrentStage.Value(), where);
    // Only flyers stand behind the last wreck, and the same flag raises them higher. Before flyers
    // appear, the last layout belongs to an earlier wreck, hence the check of HasFlyTroops.
    const bool isBehindTroopByLastWreck =
        where == eSpawnArea::BehindTroop && zone == std::ssize(layouts) - 1 && HasFlyTroops();
    const std::vector<int> ids = DrawTroopIDs(static_cast<int>(units.size()), where, isBehindTroopByLastWreck);
    const SpawnArea& area = app.MapElements->WreckSpawnZones().GetSpawnArea(static_cast<eBattleZone>(zone), where);

    // There may be fewer ids than units. Flyers lead the ids, but the units come shuffled, so
    // flyers still land on random places.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Troop& troop = CreateUnplacedTroop(ids[i], units[i]->OwnerLane);
      troop.InitializeTransform(*units[i], area, isBehindTroopByLastWreck);
      GenerateTroops.emplace_back(&troop);
    }
  }
}

Troop& BattleTroopGenerator::CreateUnplacedTroop(int troopID, int lane) const {
  const TroopDB& kind = GameHost::GameDB().TroopDBDic[troopID];
  auto& troop = GameObjectCreator::Instantiate(*kind.Prefab, {}, troopParentTransform).Add<Troop>();
  troop.InitializeWholeInfo(GameHost::CreateWreckStatus(troopID), kind, lane);
  return troop;
}

void BattleTroopGenerator::setAllTroopPower() {
  const float targetDPS = GameData::GetEachTroopDPS(CurStageTotalTroopNum, UserProperty::CurrentStage.Value());
  for (const Ref<Troop>& troop : GenerateTroops) troop->InitializeStatusPower(targetDPS);
}

void BattleTroopGenerator::ListenToStageChangeEvent() {
  for (auto* list : {&ReserveDestroyTroops, &GenerateTroops}) {
    for (const Ref<Troop>& troop : *list) {
      if (troop) troop->Owner().Destroy();
    }
    list->clear();
  }
  PrepareTroops();
}

// The result is a list of its own, so a caller can burst the troops in it while Troop::Burst
// erases them from GenerateTroops.
std::vector<Ref<Troop>> BattleTroopGenerator::FindTroopsInRange(float startX, float endX) const {
  const RangeXInfo range{startX, endX};
  std::vector<Ref<Troop>> found;
  for (const Ref<Troop>& troop : GenerateTroops) {
    if (!troop->IsDead() && range.Contains(troop->Position().x)) found.push_back(troop);
  }
  return found;
}

}  // namespace skarn
