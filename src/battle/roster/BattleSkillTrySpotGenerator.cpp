/*
 * Lists the x positions for trying skills, two per wreck, each with a filter of skill types, and
 * rebuilds the list at a stage change.
 */
#include "battle/roster/BattleSkillTrySpotGenerator.h"

#include "actors/wrecks/BattleWreckGenerator.h"
#include "actors/wrecks/Wreck.h"
#include "battle/GameHost.h"

namespace skarn {

namespace {

enum class eSkillTrySpotOrder { WreckFar, WreckNear };

constexpr float FAR_WRECK_OFFSET = -40, NEAR_WRECK_OFFSET = -18;
constexpr float kFirstSpotX = 5;

// What cannot reach the wreck from afar, and what needs a run-up.
std::vector<eSkillType> getSkillFilterByTrySpotPos(eSkillTrySpotOrder order) {
  using enum eSkillType;
  if (order == eSkillTrySpotOrder::WreckFar)
    return {ElectricWave, LaserBeam, ThrowBolt, ThrowRock, PrickleDrop, SlashMu};
  return {Rush, RushAttack, EnergyWave};
}

}  // namespace

void BattleSkillTrySpotGenerator::Prepare() {
  const auto add = [this](float x, eSkillTrySpotOrder order) {
    *skillTrySpotInfos.emplace_back(x).SkillFilter = getSkillFilterByTrySpotPos(order);
  };
  for (const Wreck* wreck : GameHost::BattleWreckGenerator().GenerateWrecks) {
    const float x = wreck->Position().x;
    // Only the first wreck finds the list empty, so its far spot is fixed. Wrecks at 60 and 120
    // give spots at 5, 42, 80 and 102.
    add(skillTrySpotInfos.empty() ? kFirstSpotX : x + FAR_WRECK_OFFSET, eSkillTrySpotOrder::WreckFar);
    add(x + NEAR_WRECK_OFFSET, eSkillTrySpotOrder::WreckNear);
  }
}

void BattleSkillTrySpotGenerator::ListenToStageChangeEvent() {
  // Prepare only appends, and it knows the first wreck by the empty list, so the old spots must go
  // first.
  skillTrySpotInfos.clear();
  Prepare();
}

}  // namespace skarn
