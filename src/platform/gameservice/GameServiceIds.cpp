/*
 * Builds a settings key from a stage or tier and returns the text found under it.
 */
#include "platform/gameservice/GameServiceIds.h"

#include "data/Settings.h"
#include "engine/core/Format.h"

namespace skarn {

namespace {

constexpr int kTierCount = 10, kStagesPerTier = 200;

}  // namespace

std::string GameServiceIds::Achievement_ClearStage(int stage) {
  return Settings::Text(engine::Format("gameService.Achievement_ClearStage_{0}", stage));
}

std::string GameServiceIds::Leaderboard_ExpLeader() { return Settings::Text("gameService.Leaderboard_ExpLeader"); }

std::string GameServiceIds::Leaderboard_TimeAttack(int tier) {
  if (tier < 1 || tier > kTierCount) return {};
  // Tiers are 200 stages wide: tier 1 gives 1 and 200, tier 10 gives 1801 and 2000.
  const int last = tier * kStagesPerTier;
  return Settings::Text(engine::Format("gameService.Leaderboard_TimeAttack_{0}_{1}", last - kStagesPerTier + 1, last));
}

}  // namespace skarn
