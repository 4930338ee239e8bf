/*
 * Works out the stage range of each tier from its enum number and looks up its leaderboard ID.
 */
#include "battle/timeattack/TimeAttackData.h"

#include "platform/gameservice/GameServiceIds.h"

namespace skarn {

namespace {
constexpr int kTierLength = 200;
}

std::vector<EntityTimeAttackData> TimeAttackData::Tiers() {
  std::vector<EntityTimeAttackData> tiers;
  for (int n = static_cast<int>(eTimeAttackType::TIER_A); n < static_cast<int>(eTimeAttackType::TIER_NORMAL_END); ++n) {
    // TIER_B is 2 and gets stages 201 to 400. This relies on the tiers being numbered without gaps
    // from TIER_A = 1.
    tiers.push_back({static_cast<eTimeAttackType>(n), (n - 1) * kTierLength + 1, n * kTierLength});
  }
  return tiers;
}

std::string TimeAttackData::GetLeaderboardID(eTimeAttackType type) {
  return GameServiceIds::Leaderboard_TimeAttack(static_cast<int>(type));
}

}  // namespace skarn
