#pragma once

#include "lobby/levels/UILevelCreateItem.h"

namespace skarn {

class UIBeastLevelUPEventTrigger;

// The row of one battle item. Holding its button buys level after level.
class UILevelBattleItem : public UILevelCreateItem {
 public:
  Ref<UIBeastLevelUPEventTrigger> HoldLevelUp;
  Ref<Image> CostIcon;
  eBattleItem BattleItemType = eBattleItem::GoldPower;

  void SetItemType(eBattleItem type);  // once: content dresses the row for candy, and this may change it to gold
  void DeleteHoldLevelUp();

  void InitializeStrings() override;
  void InitializeButton() override;
  void ReloadInfo() override;

  void Declare(Fields& fields) override;

 private:
  void ShowPrice(double price);
};

}  // namespace skarn
