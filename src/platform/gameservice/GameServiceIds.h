#pragma once

#include <string>

namespace skarn {

// The platform's ids for this game, from the settings.
class GameServiceIds {
 public:
  static std::string Achievement_ClearStage(int stage);
  static std::string Leaderboard_ExpLeader();
  static std::string Leaderboard_TimeAttack(int tier);  // 1 to 10; empty for any other
};

}  // namespace skarn
