#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Node.h"

// What a main boss's map shows until that boss has been beaten once.
namespace skarn {

// Plays the warning when the front beast nears the boss.
class BossWarningFXHandler : public Component {
 public:
  void Initialize();
  void DetectWarningFXPlay() { isStartWarningFX = true; }
  void AllStop() { isStartWarningFX = isPlayWarningFX = false; }
  void OnDestoy() { AllStop(); }

 private:
  void OnFrame() override;

  Vec3 warningDetectPos{};
  bool isStartWarningFX = false, isPlayWarningFX = false;
};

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
