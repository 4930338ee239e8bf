#pragma once

#include "app/BackKey.h"
#include "app/events/Broadcaster.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class ParticleEffect;
}  // namespace engine

namespace skarn {

// What the level-up and new-beast windows share: they fade in, pay, and only then let themselves be closed. A tap
// beside the window closes it only once it has been up for a moment; its Okay button and the back key at once.
class UIRewardWindow : public Component {
 public:
  Ref<Button> Background, Okay;
  Ref<Node> FXParent;
  Ref<ParticleEffect> UIFX;

  bool IsWindowOpen() const { return isOpen; }
  const Broadcaster<>& OnCloseWindow() const { return onCloseWindowMIC.Broadcaster(); }

  void Declare(Fields& fields) override;

 protected:
  void Open(std::string_view sound);  // it counts as open, but is not shown yet
  void FadeIn(Action afterFadeIn);
  virtual void OnClosed() = 0;

  Broadcaster<>::MIC onCloseWindowMIC;

 private:
  void Initialize();
  void Close();
  void EnableButtons(bool value);

  BackKeyStack::Entry backKeyEntry = 0;
  bool isOpen = false, isInitialized = false;
  double readySince = 0;  // real seconds
};

}  // namespace skarn
