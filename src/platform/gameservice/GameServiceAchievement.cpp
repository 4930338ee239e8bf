/*
 * Loads one platform achievement id per milestone stage and opens the platform's achievement list.
 * Both go through the service given to Initialize, which must come before ShowUI.
 */
#include "platform/gameservice/GameServiceAchievement.h"

#include "platform/gameservice/GameService.h"
#include "platform/gameservice/GameServiceIds.h"

namespace skarn {

namespace {

constexpr int kMilestones[] = {10, 50, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 2000};

}  // namespace

void GameServiceAchievement::Initialize(GameService& service) {
  gameService = &service;
  setIds();
}

void GameServiceAchievement::setIds() {
  // Clearing first lets Initialize run again without leaving old ids behind.
  achievementIds.Clear();
  for (const int stage : kMilestones) achievementIds.Add(stage, GameServiceIds::Achievement_ClearStage(stage));
}

void GameServiceAchievement::ShowUI() { gameService->Platform().ShowAchievements(); }

// Drops the oldest waiting id, if any; ReceiveAchievement comes here only on success.
void GameServiceAchievement::RequestAchievement() {
  if (!m_queMissingID.empty()) m_queMissingID.pop_front();
}

void GameServiceAchievement::ReceiveAchievement(bool bSuccess, const std::string& /*strError*/) {
  if (bSuccess) RequestAchievement();
}

}  // namespace skarn
