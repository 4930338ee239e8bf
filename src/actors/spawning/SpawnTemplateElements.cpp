/*
 * Holds the layouts for three kinds of zone and draws one at random for each zone to be filled.
 * InitializeElement must run before a drawn layout is used, since that is where the layouts sort
 * their units into lanes. Gaps reports empty lists and layouts with too few units.
 */
#include "actors/spawning/SpawnTemplateElements.h"

#include "actors/RandomChoice.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(SpawnTemplateElements);

void SpawnTemplateElements::InitializeElement() {
  for (const TemplateList* list : {&troopLargeZoneTemplates, &troopSmallZoneTemplates, &probZoneTemplates}) {
    for (const Ref<SpawnTemplate>& layout : *list) layout->Initialize();
  }
}

SpawnTemplateElements::TemplateList SpawnTemplateElements::FindTemplateByWreckCount(eSpawnArea where,
                                                                                    int wreckCount) const {
  const auto draw = [](const TemplateList& list, int count) {
    TemplateList drawn;
    // The list is not reduced between draws, so one layout can serve several zones.
    for (int zone = 0; zone < count; ++zone) drawn.push_back(PickOne(list));
    return drawn;
  };
  switch (where) {
    case eSpawnArea::Prob: return draw(probZoneTemplates, wreckCount);
    case eSpawnArea::FrontTroop: return draw(troopLargeZoneTemplates, wreckCount);
    case eSpawnArea::BehindTroop:
      // Three wrecks give two zones before flyers appear and three afterwards. A single wreck
      // gives none before.
      return draw(troopSmallZoneTemplates, BattleTroopGenerator::HasFlyTroops() ? wreckCount : wreckCount - 1);
    default: return {};
  }
}

void SpawnTemplateElements::Declare(Fields& fields) {
  FIELDS(troopLargeZoneTemplates, troopSmallZoneTemplates, probZoneTemplates);
}

std::vector<std::string> SpawnTemplateElements::Gaps() const {
  std::vector<std::string> gaps;
  const auto check = [&gaps](const TemplateList& list, const std::string& name, int leastUnits) {
    if (list.empty()) gaps.push_back(name + " is empty");
    for (const SpawnTemplate* layout : list) {
      // The units are counted below the node itself, so this works before InitializeElement has
      // run. A null entry counts as a gap too.
      if (layout && std::ssize(layout->Owner().GetAllInChildren<SpawnUnit>()) >= leastUnits) continue;
      gaps.push_back("each of " + name + " needs at least " + std::to_string(leastUnits) + " units");
    }
  };
  check(troopLargeZoneTemplates, "troopLargeZoneTemplates", 24);
  check(troopSmallZoneTemplates, "troopSmallZoneTemplates", 6);
  check(probZoneTemplates, "probZoneTemplates", 2);
  return gaps;
}

}  // namespace skarn
