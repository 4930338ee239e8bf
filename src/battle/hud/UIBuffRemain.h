#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace skarn {

// A buff icon's gauge, which fills as the buff runs out.
class UIBuffRemain : public Component {
 public:
  virtual void StartBuffRemainCount(float duration) = 0;
  virtual void StopBuffRemainCount() = 0;  // reports no completion
  virtual void ListenToStageChangeEvent() {}

  Action OnComplete;

 protected:
  void showProgress(float share);

  bool isActive = false;

 private:
  Ref<Slider> slider;
};

// Counts stage changes.
class UIBuffRemainStage : public UIBuffRemain {
 public:
  void StartBuffRemainCount(float duration) override;
  void StopBuffRemainCount() override;
  void ListenToStageChangeEvent() override;

 private:
  int curCount = 0, durationStageCount = 0;
};

// Counts seconds of game time. Starting it again starts it over; while the battle is hidden it only waits.
class UIBuffRemainTime : public UIBuffRemain {
 public:
  void StartBuffRemainCount(float seconds) override;
  void StopBuffRemainCount() override;

 private:
  void OnFrame() override;

  float elapsedTime = 0, duration = 0;
};

}  // namespace skarn
