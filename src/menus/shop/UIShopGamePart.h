#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "menus/shop/UIShopPart.h"

namespace skarn {

class UIShopGamePartItem;

// The shop's page of goods for gold and candy: speed buffs and meat. A purchase does not save.
class UIShopGamePart : public UIShopPart {
 public:
  using Rows = OrderedMap<std::string, Ref<UIShopGamePartItem>>;  // by goods id

  Rows MeatEggItemDic, MeatGoldItemDic, SpeedItemDic;

  void Initialize();
  void ReloadInfoGold();
  void ReloadInfoCandy();

  void BuySpeedBuff(const UIShopGamePartItem& row);
  void BuyMeatGold(const UIShopGamePartItem& row);
  void BuyMeatEgg(const UIShopGamePartItem& row);
  static void ShowLateResult(std::string sound);
};

}  // namespace skarn
