#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

namespace skarn {

class SoundSystem;

// The fireworks of a main boss's first fall, on its map. The beasts light the land ones by walking past them.
class BossClearFXHandler : public Component {
 public:
  Ref<Node> SkyFireWork;
  std::vector<Ref<Node>> LandFireWorks;  // inactive until lit

  // Pauses the music. `stageChange` runs when all are lit and resumes it; if the map goes first, this does.
  void StartClearFireWork(Action stageChange);
  const Broadcaster<>& OnBossClearFXFinishBroadcater() const { return onBossClearFXFinishMic.Broadcaster(); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Broadcaster<>::MIC onBossClearFXFinishMic;
  Subscriptions pendingChange;
  Ref<SoundSystem> sound;
  bool isStartFireWorkFX = false;
};

}  // namespace skarn
