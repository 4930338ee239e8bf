#pragma once

#include "app/BackKey.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Button;
class Slider;
}  // namespace engine

// What teaches the player to lock a beast by holding it.
namespace skarn {

class UIBeastLockTutorialWindow : public Component {
 public:
  Ref<Button> Okay;

  void ShowWindow();
  bool IsWindowOpen() const { return Owner().ActiveSelf(); }

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
  void closeWindow();

  BackKeyStack::Entry backKeyEntry = 0;
};

// Shows how long a finger has rested on it. No episode shows it at present.
class UITutorialLockGauge : public Component {
 public:
  Ref<Animator> SelfAnim, Fail;
  Ref<Slider> GaugeBar, Circle;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowTime(float seconds);

  float elapsedTime = 0;
  bool touched = false;
  Vec2 lockCheckPos{};
};

}  // namespace skarn
