/*
 * Runs a title-page sign-in and announces when it is over, whether or not it succeeded.
 */
#include "platform/gameservice/CheckDependedGameService.h"

#include "app/App.h"
#include "engine/scene/Fields.h"
#include "platform/gameservice/GameService.h"

namespace skarn {

REGISTER_COMPONENT(CheckDependedGameService);

void CheckDependedGameService::CheckGameService() { StartRoutine(check()); }

Routine CheckDependedGameService::check() {
  // Polling a flag also copes with an answer that arrives before Connect returns.
  const auto onConnectFinish = WhileAlive(this, [this](bool) { isGameServiceProcessComplete = true; });
  App::Instance().GameService->Connect(onConnectFinish, true);
  while (!isGameServiceProcessComplete) co_await NextFrame();
  onGameServiceCheckFinishMIC.Say();
}

}  // namespace skarn
