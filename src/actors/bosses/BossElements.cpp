/*
 * Fills the caller's map of boss templates from the declared list, sorting a copy so that the
 * component's own list keeps its order.
 */
#include "actors/bosses/BossElements.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BossElements);

void BossElements::BossSet::Declare(Fields& fields) { FIELDS(SubId, MapPrefab); }

void BossElements::Declare(Fields& fields) { FIELDS(bossSets); }

void BossElements::InitializeElement(OrderedMap<int, TemplateRef>& bossDic) const {
  std::vector<BossSet> sorted = bossSets;
  // Stable, so of two entries with the same `SubId` the one declared first is met first and kept.
  std::ranges::stable_sort(sorted, {}, &BossSet::SubId);
  for (const BossSet& boss : sorted) {
    if (!bossDic.Contains(boss.SubId)) bossDic.Add(boss.SubId, boss.MapPrefab);
  }
}

}  // namespace skarn
