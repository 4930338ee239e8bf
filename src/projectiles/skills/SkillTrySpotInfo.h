#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Prelude.h"
#include "projectiles/skills/SkillType.h"

namespace skarn {

// A point on the way at which a walking beast tries its skill. Copies share the filter.
struct SkillTrySpotInfo {
  using Filter = std::shared_ptr<std::vector<eSkillType>>;

  explicit SkillTrySpotInfo(float posX, bool isChecked = false) : SpotPosX(posX), IsChecked(isChecked) {}

  void SetSkillFilter(Filter filter) { SkillFilter = std::move(filter); }
  bool IsFiltered(eSkillType targetSkillType) const {
    return std::find(SkillFilter->begin(), SkillFilter->end(), targetSkillType) != SkillFilter->end();
  }

  float SpotPosX;
  bool IsChecked;                                                    // the beast has passed it
  Filter SkillFilter = std::make_shared<std::vector<eSkillType>>();  // the kinds that must not fire here
};

}  // namespace skarn
