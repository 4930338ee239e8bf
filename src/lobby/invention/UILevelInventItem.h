#pragma once

#include "data/Kinds.h"
#include "lobby/levels/UILevelItem.h"

namespace skarn {

// One invention's row. It has no button, and its Cost shows the chance of being picked.
class UILevelInventItem : public UILevelItem {
 public:
  eInvent ItemType = eInvent::AddAtk;
  Ref<UIStringController> ItemDescript;
  Ref<Node> NoHaveMask, PickedFXObj;

  void SetItemType(eInvent type);
  void InitializeStrings();
  void ReloadInfo();
  void ShowPickItemFX();

  void Declare(Fields& fields) override;
};

// Hides the picked row's flash when its clip ends.
class UILevelInventPickAnimation : public Component {
 public:
  void OnFinishAnimation();

  void Declare(Fields& fields) override;
};

}  // namespace skarn
