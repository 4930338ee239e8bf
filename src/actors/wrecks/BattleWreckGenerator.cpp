/*
 * Fills a stage with bollards and one building, then answers targeting and clearance questions
 * about them. PrepareWrecks places the bollards first and the building last, and the length of the
 * list at each placement picks the zone, so list order is also zone order. A stage change destroys
 * the old nodes, empties the list and builds again. The common target is cached beside the list
 * and looked up again only once it is dead.
 */
#include "actors/wrecks/BattleWreckGenerator.h"

#include <algorithm>

#include "actors/RandomChoice.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BattleCameraDirector.h"
#include "battle/map/MapElements.h"
#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

namespace {

int BollardCount() {
  // Index 5 gives 2 bollards and index 10 gives 3, while stage 1 has none whatever the index. An
  // index past 10 makes at() throw.
  constexpr std::array kByPeriodIndex{0, 1, 0, 1, 1, 2, 1, 2, 2, 3, 3};
  return UserProperty::CurrentStage.Value() == 1 ? 0 : kByPeriodIndex.at(GameHost::StagePeriodIndex());
}

}  // namespace

void BattleWreckGenerator::Initialize() { wreckParent = GameHost::Battle().WrecksParent; }

// Needs an empty list, since zones are counted from its length. With two bollards they take zones
// 0 and 1 and the building takes zone 2; with none the building stands in zone 0 and is itself the
// first target.
void BattleWreckGenerator::PrepareWrecks() {
  const std::vector<int> bollardIDs = IDFinder::FindCurrentStageBollardIDs();
  for (int i = BollardCount(); i > 0; --i) placeWreck(bollardIDs);
  placeWreck(IDFinder::FindCurrentStageWreckIDs());
  mostLeftSideLiveWreck = GenerateWrecks.front();
}

// In the next free zone.
void BattleWreckGenerator::placeWreck(const std::vector<int>& candidates) {
  const App& app = App::Instance();
  const auto zone = static_cast<eBattleZone>(GenerateWrecks.size());
  const WreckStatus status =
      GameHost::GameDB().GetRelevantWreckStatus(PickOne(candidates), UserProperty::CurrentStage.Value());

  auto& wreck = GameObjectCreator::Instantiate(*status.Prefab(), {}, wreckParent).Add<Wreck>();
  wreck.InitizlieWholeInfo(status);
  wreck.SetPositionAndScale(app.MapElements->WreckSpawnZones().GetSpawnPosition(zone, eSpawnArea::Wreck));
  GenerateWrecks.emplace_back(&wreck);

  // The subscriber outlives this call, so it captures the director by value.
  const Ref<BattleCameraDirector> battleCamDirector = &app.BattleCamera->Owner().Require<BattleCameraDirector>();
  wreck.OnBehaviorScoreBroadcaster().Subscribe(
      [battleCamDirector](const ScorePeriod& request) { battleCamDirector->ListenToBehaviorState(request); });
}

void BattleWreckGenerator::ListenToStageChangeEvent() {
  // The nodes go before the list is cleared, because the list is the way to reach them.
  // PrepareWrecks then replaces the cached target.
  for (const Ref<Wreck>& wreck : GenerateWrecks) wreck->Owner().Destroy();
  GenerateWrecks.clear();
  PrepareWrecks();
}

Wreck* BattleWreckGenerator::operator[](int index) const {
  return index >= 0 && index < std::ssize(GenerateWrecks) ? GenerateWrecks[index].Get() : nullptr;
}

int BattleWreckGenerator::WreckCount() const {
  return static_cast<int>(GenerateWrecks.size()) - (UserProperty::IsBossStage() ? 1 : 0);
}

// Reads the first entry, which is a bollard when the stage has any; at() throws on an empty list.
std::int64_t BattleWreckGenerator::GetCrackTotalGoldByWreck() const {
  return GenerateWrecks.at(0)->Stat.CrackTotalGold;
}

Wreck* BattleWreckGenerator::FindMostLeftSideLiveWreck() {
  // A falling wreck stays the target until its fall ends. Once no wreck is left the target stays
  // null until PrepareWrecks sets it again.
  if (mostLeftSideLiveWreck && mostLeftSideLiveWreck->IsDead()) {
    const auto next = std::ranges::find_if(GenerateWrecks, &Wreck::IsWreckAlive);
    mostLeftSideLiveWreck = next == GenerateWrecks.end() ? nullptr : *next;
  }
  return mostLeftSideLiveWreck;
}

Wreck* BattleWreckGenerator::FindWreckInRange(float startX, float endX) const {
  const RangeXInfo range{startX, endX};
  // List order makes the first match the leftmost one.
  for (const Ref<Wreck>& wreck : GenerateWrecks) {
    if (wreck->IsWreckAlive() && range.Contains(wreck->Position().x)) return wreck;
  }
  return nullptr;
}

bool BattleWreckGenerator::IsCollisionWreck(float attackerPosX, float range) {
  return IsCollisionWreck(FindMostLeftSideLiveWreck(), attackerPosX + range);
}

bool BattleWreckGenerator::IsCollisionWreck(const Wreck* targetWreck, float comparePosX) {
  return targetWreck && comparePosX >= targetWreck->Position().x;
}

// Turns true at the last fatal blow, whereas IsAllDeathState waits for the last fall to end. Both
// are true for an empty list.
bool BattleWreckGenerator::IsAllDeath() const {
  return std::ranges::none_of(GenerateWrecks, [](const Ref<Wreck>& wreck) { return wreck->Stat.HP > 0; });
}

bool BattleWreckGenerator::IsAllDeathState() const { return std::ranges::all_of(GenerateWrecks, &Wreck::IsDead); }

}  // namespace skarn
