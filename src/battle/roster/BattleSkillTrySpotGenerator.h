#pragma once

#include <vector>

#include "projectiles/skills/SkillTrySpotInfo.h"

namespace skarn {

// Marks where a walking beast tries its skill: one spot far from each wreck and one near it.
class BattleSkillTrySpotGenerator {
 public:
  void Initialize() { skillTrySpotInfos.clear(); }
  void Prepare();
  void ListenToStageChangeEvent();

  // A copy, as each beast checks off its own. In the order of the wrecks, which is not always that of x.
  std::vector<SkillTrySpotInfo> SkillTrySpotInfos() const { return skillTrySpotInfos; }

 private:
  std::vector<SkillTrySpotInfo> skillTrySpotInfos;
};

}  // namespace skarn
