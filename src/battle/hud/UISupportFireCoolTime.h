#pragma once

#include "data/Kinds.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Slider;
}

namespace skarn {

// One button's cool-time gauge. It follows the finish time in the player's state, so it catches up after being hidden.
class UISupportFireCoolTime : public Component {
 public:
  void Initialize(eCoolTime type, Action onFinish);
  // With `initialize` it shows the cool time that was loaded; without, it starts a new one and saves.
  void StartCoolTime(bool initialize);

  void Declare(Fields& fields) override;

  Ref<Image> Fill;

 private:
  void OnFrame() override;
  void setRunning(bool value);

  eCoolTime coolTimeType = eCoolTime::BattleAssistA;
  Action onFinishCoolTime;
  Ref<Slider> slider;  // found once: a search of the components each frame was a third of this gauge's cost
  bool isRunning = false;
};

}  // namespace skarn
