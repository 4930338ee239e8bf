/*
 * Ties the leaderboards to the game service and tracks which board a time is being submitted to.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace skarn {

class GameService;

class GameServiceLeaderboard {
 public:
  void Initialize(GameService& service) { gameService = &service; }
  void ShowUI();
  void SubmitExpLeaderScore(std::int64_t /*score*/) {}
  // Gives the score that the time stands for.
  std::int64_t SubmitTimeAttackElapsedTime(std::string leaderboardID, double elapsedTime);
  void onFinishSubmitTimeAttackRecord(bool isSuccess, const std::string& errorMsg);

  // Set by SubmitTimeAttackElapsedTime, emptied by onFinishSubmitTimeAttackRecord.
  std::string curTimeAttackLeaderboardID;

 private:
  GameService* gameService = nullptr;
};

}  // namespace skarn
