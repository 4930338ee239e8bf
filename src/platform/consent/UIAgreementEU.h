#pragma once

#include "app/BackKey.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace skarn {

// The consent window, shown at start-up and again from the options. Refusing ends the game.
class UIAgreementEU : public Component {
 public:
  Ref<Button> Agree, Disagree, Close, LearnMore;
  Ref<Canvas> Scaler;
  Ref<Node> AgreeWindowObj, QuitAlertWindowObj, QuitFinalWindowObj;
  Ref<Button> QuitLearnMore, QuitYes, QuitNo, QuitConfirm;

  bool IsFirstWindow() const;  // shown by the start-up
  static void SendToLearnMore();
  void CloseAgreeWindow();

  void Declare(Fields& fields) override;

 private:
  enum class State { Asking, Fading, Alerting, Refused };

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;

  void agree();
  void showQuitAlert();
  void closeQuitAlert();
  void refuse();
  void removeBackEntries();

  State state = State::Asking;
  BackKeyStack::Entry windowEntry = 0, alertEntry = 0;
};

}  // namespace skarn
