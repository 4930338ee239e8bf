#pragma once

#include "app/events/Broadcaster.h"
#include "engine/scene/Component.h"

namespace skarn {

// Tries a quiet sign-in when the world opens.
class CheckDependedGameService : public Component {
 public:
  void CheckGameService();
  const Broadcaster<>& OnFinishGameServiceCheckBroadcater() const { return onGameServiceCheckFinishMIC.Broadcaster(); }

 private:
  Routine check();

  Broadcaster<>::MIC onGameServiceCheckFinishMIC;
  bool isGameServiceProcessComplete = false;
};

}  // namespace skarn
