#pragma once

#include "app/Prelude.h"
#include "app/pools/ObjectPool.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The small panel of icons that shows the beasts on their way back from the battle.
namespace skarn {

class UILaneESCElement : public Component {
 public:
  Ref<Image> Icon;

  void Declare(Fields& fields) override;
};

class UILaneESCPool : public Component {
 public:
  Ref<UILaneESCElement> Sample;

  void Initialize();
  UILaneESCElement& Pop(int beastID);  // it takes the last place in the row
  void Push(UILaneESCElement& element);

  void Declare(Fields& fields) override;

 private:
  ObjectPool<Ref<UILaneESCElement>> pool;
};

// Puts a panel that is shown again into the state that fits the queue.
class UILaneESCAnimation : public Component {
 public:
  Ref<Animator> ESCAnim;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
};

}  // namespace skarn
