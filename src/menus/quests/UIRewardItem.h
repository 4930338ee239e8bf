#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace skarn {

class UIStringController;

// The base of every reward that the player collects with a button.
class UIRewardItem : public Component {
 public:
  Ref<UIStringController> Name;
  Ref<Button> GetButton;
  Ref<Label> Reward;

  virtual void SetEnableButton();
  virtual void SetDisableButton();

  void Declare(Fields& fields) override;

 protected:
  // `notice` is the mark on the reward's own tab. The main menu's mark is lit while any of the three is.
  static void LightNotice(Node& notice);  // not before the rewards are unlocked
  static void ClearNotice(Node& notice);
};

// A candy reward that is paid once, and is on screen only while it can be collected.
class UIOneTimeReward : public UIRewardItem {
 public:
  Ref<Node> EmphasisFX;

  void SetEnableButton() override;
  void SetDisableButton() override;

  void Declare(Fields& fields) override;

 protected:
  void Offer(int candy, Action collect);
};

// Keeps a column of rewards beside the scrolling list that they belong to.
class UIRewardFollower : public Component {
 public:
  Ref<Node> Redirect, Self;

  void Declare(Fields& fields) override;

 private:
  void OnLateFrame() override;
};

}  // namespace skarn
