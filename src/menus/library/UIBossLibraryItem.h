#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace skarn {

class UIBookBossReward;
class UIStringController;

// One boss's row: masked until its stage is cleared, then with its live model, its attack, its story and a reward.
class UIBossLibraryItem : public Component {
 public:
  Ref<Node> BossParent, UnknownMask;
  Ref<Button> MotionButton, StoryPopupButton;
  Ref<UIBookBossReward> BossReward;
  Ref<UIStringController> Name;
  Ref<Label> StageText;
  Ref<Animator> BossAnim;
  int BossStage = -1;

  void Initialize(int id);
  void ReloadInfo(int id);
  bool IsClearedBoss() const;

  // The first two give -1 for an id that is no main boss's.
  static int GetBossStage(int id);
  static float GetBossSize(int id);
  static Vec2 GetPosition(int id);

  void Declare(Fields& fields) override;

 private:
  void OnDisable() override;
  void playAttack();

  Ref<Node> model;
  bool initialized = false;
};

}  // namespace skarn
