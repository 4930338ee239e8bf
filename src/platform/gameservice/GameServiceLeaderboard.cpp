/*
 * Opens the platform's leaderboards, and on a time attack submission remembers the board's id and
 * rounds the time to a whole score. The finish handler forgets the id on success and failure
 * alike.
 */
#include "platform/gameservice/GameServiceLeaderboard.h"

#include "engine/core/Math.h"
#include "platform/gameservice/GameService.h"

namespace skarn {

void GameServiceLeaderboard::ShowUI() { gameService->Platform().ShowLeaderboards(); }

std::int64_t GameServiceLeaderboard::SubmitTimeAttackElapsedTime(std::string leaderboardID, double elapsedTime) {
  curTimeAttackLeaderboardID = std::move(leaderboardID);
  return RoundToInt64(elapsedTime);
}

void GameServiceLeaderboard::onFinishSubmitTimeAttackRecord(bool /*isSuccess*/, const std::string& /*errorMsg*/) {
  curTimeAttackLeaderboardID.clear();
}

}  // namespace skarn
