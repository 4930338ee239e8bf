#pragma once

#include "lobby/levels/UILevelCreateItem.h"

namespace skarn {

// The row that makes the creator summon a better beast. It is locked until the player has met one above its own.
class UILevelCreateItemCreatorUpgrade : public UILevelCreateItem {
 public:
  Ref<UIStringController> MaxBeastName;
  Ref<Node> DeactiveMask;

  static int GetMaxBeastID(int level);  // the beast of that level of the upgrade

  void InitializeStrings() override;
  void InitializeButton() override;
  void ReloadInfo() override;

  void Declare(Fields& fields) override;

 private:
  void ShowNextBeast();
};

}  // namespace skarn
