#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace skarn {

class UIBookBeastReward;
class UIStringController;

// One beast's cell: its live model once it is discovered, and a mask until then.
class UIBookBeastItem : public Component {
 public:
  Ref<Node> BeastParent, UnknownMask;
  Ref<Label> Level;
  Ref<UIStringController> Name;
  Ref<Image> Silhouette;  // on the mask
  Ref<Animator> BeastAnim;

  void Initialize(int id);
  void ReloadInfo(int id);
  static Vec2 GetPosition(int id);

  void Declare(Fields& fields) override;

 private:
  void OnDisable() override;

  Ref<Node> model;
  bool initialized = false;
};

// One row: a kind and its mutant. It switches off the models that have scrolled away.
class UIBookBeastElement : public Component {
 public:
  Ref<UIBookBeastItem> ItemLeft, ItemRight, ItemSample;
  Ref<UIBookBeastReward> Reward;
  Ref<Node> ObjectHideGuide;  // the upper edge of the list

  void Initialize();

  void Declare(Fields& fields) override;

 private:
  void OnFrame() override;
};

}  // namespace skarn
