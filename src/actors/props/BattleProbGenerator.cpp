/*
 * Fills each zone of the stage with props and answers where they stand. PrepareProbs matches a
 * layout to each zone and makes a random candidate for each spawn unit; a stage change destroys
 * the old props and prepares again. Initialize must run first, since it sets the parent that new
 * props are placed under.
 */
#include "actors/props/BattleProbGenerator.h"

#include <algorithm>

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
#include "projectiles/RangeCreator.h"

namespace skarn {

void BattleProbGenerator::Initialize() {
  // Only forgets the props; destroying them is left to the stage change.
  GenerateProbs.clear();
  ReserveDestroyProbs.clear();
  probParent = GameHost::Battle().ProbsParent;
}

void BattleProbGenerator::PrepareProbs() {
  constexpr auto kWhere = eSpawnArea::Prob;
  const App& app = App::Instance();
  const std::vector<int> candidates = IDFinder::FindCurrentStageProbIDs();
  const auto layouts = app.SpawnElements->FindTemplateByWreckCount(kWhere, GameHost::CurStageWreckNum());

  // A layout's position in the list is also the number of its zone.
  for (int zone = 0; zone < std::ssize(layouts); ++zone) {
    const SpawnArea& area = app.MapElements->WreckSpawnZones().GetSpawnArea(static_cast<eBattleZone>(zone), kWhere);
    for (SpawnUnit* unit : layouts[zone]->CreateRandomOrderSpawnUnits(UserProperty::CurrentStage.Value(), kWhere)) {
      // The pick is made for each unit, so one prop may appear several times; the stage needs at
      // least one candidate.
      const Node& original = *GameHost::GameDB().ProbDic[PickOne(candidates)];
      auto& prob = GameObjectCreator::Instantiate(original, {}, probParent).Require<Prob>();
      prob.Initialize();
      prob.InitializeTransform(*unit, area);
      GenerateProbs.emplace_back(&prob);
    }
  }
}

void BattleProbGenerator::ListenToStageChangeEvent() {
  // Both lists are needed, because a burst prop has left GenerateProbs but its object still has to
  // be destroyed.
  for (auto* list : {&ReserveDestroyProbs, &GenerateProbs}) {
    for (const Ref<Prob>& prob : *list) prob->DestroyObject();
    list->clear();
  }
  PrepareProbs();
}

std::vector<Ref<Prob>> BattleProbGenerator::FindProbInRange(float startX, float endX) const {
  const RangeXInfo range{startX, endX};
  std::vector<Ref<Prob>> found;
  for (const Ref<Prob>& prob : GenerateProbs) {
    if (!prob->IsDestroyed && range.Contains(prob->Position().x)) found.push_back(prob);
  }
  return found;
}

std::vector<Ref<Prob>> BattleProbGenerator::ClosestProbs() const {
  // Sorts a copy, so GenerateProbs keeps its spawn order, and props at the same x stay in that
  // order too. Unlike FindProbInRange, it does not test IsDestroyed.
  std::vector<Ref<Prob>> sorted = GenerateProbs;
  std::ranges::stable_sort(sorted, {}, [](const Ref<Prob>& prob) { return prob->Position().x; });
  return sorted;
}

}  // namespace skarn
