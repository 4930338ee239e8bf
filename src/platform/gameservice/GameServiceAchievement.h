/*
 * Holds achievement ids by stage and a queue of waiting ids, and reaches the platform through the
 * game service.
 */
#pragma once

#include <deque>
#include <string>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"

namespace skarn {

class GameService;

class GameServiceAchievement {
 public:
  void Initialize(GameService& service);
  void ShowUI();
  void Unlock(std::int64_t /*maxClearStage*/) {}
  void RequestAchievement();
  void ReceiveAchievement(bool bSuccess, const std::string& strError);

  OrderedMap<int, std::string> achievementIds;  // by stage
  std::deque<std::string> m_queMissingID;

 private:
  void setIds();

  // Not owned, and null until Initialize; ShowUI dereferences it unchecked.
  GameService* gameService = nullptr;
};

}  // namespace skarn
