#pragma once

#include <utility>
#include <vector>

#include "app/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class ParticleEffect;
}  // namespace engine

namespace skarn {

// Small components that content attaches, and that mostly act by themselves.

class UISwitchIconPlatform : public Component {
 public:
  Sprite Android;
  float AdjustSizeAndroid = 1;  // the side of the square

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
};

// Covers what needs the network, judged whenever its node becomes active.
class UIInternetMask : public Component {
 public:
  Ref<Node> InternetMask, NoInternetHideObj;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
};

// These two undo the game speed as it stands when their node becomes active.
class UIAnimationSpeedController : public Component {
 private:
  void OnEnable() override;
};

class UIFXSpeedController : public Component {
 private:
  void OnEnable() override;

  std::vector<std::pair<Ref<ParticleEffect>, float>> fxSpeedDic;
  bool isInitialized = false;
};

// A button on its node calls ChangeColor.
class UIApplyColor : public Component {
 public:
  Ref<Image> Target;
  Rgba ApplyColor;

  void ChangeColor();

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
};

class UIGOActiveActor : public Component {
 public:
  void RegistActor(Action enable, Action disable);

 private:
  void OnEnable() override { onEnable(); }
  void OnDisable() override { onDisable(); }

  Signal<> onEnable, onDisable;
};

// Its targets are active exactly while it is enabled.
class ChangeObjectActivation : public Component {
 public:
  std::vector<Ref<Node>> TargetList;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override { setTargets(true); }
  void OnDisable() override { setTargets(false); }

  void setTargets(bool isActive);
};

}  // namespace skarn
