#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

namespace skarn {

// Stops the music and lights the fireworks one by one as the beasts walk past.
class BossClearFXHandler : public Component {
 public:
  void StartClearFireWork(Action stageChange);
  const Broadcaster<>& OnBossClearFXFinishBroadcater() const { return onBossClearFXFinishMic.Broadcaster(); }

  void Declare(Fields& fields) override;

  Ref<Node> SkyFireWork;
  std::vector<Ref<Node>> LandFireWorks;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Broadcaster<>::MIC onBossClearFXFinishMic;
  bool isStartFireWorkFX = false;
};

}  // namespace skarn
