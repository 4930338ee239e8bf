#pragma once

#include <memory>

#include "battle/supply/SupplyBoxItems.h"
#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"

namespace skarn {

class BattleSupplyBox;

// Decides for each stage whether the one supply box comes, and what it holds.
class BattleSupplyBoxGenerator {
 public:
  using Weights = OrderedMap<eSupplyBoxType, float>;

  void Initialize();
  void PrepareSupplyBox();
  void PrepareSupplyBox(eSupplyBoxType type);  // a box of that kind, whatever the odds
  void ListenToStageChangeEvent() { PrepareSupplyBox(); }

  BattleSupplyBox& SupplyBox() const { return *supplyBox; }

  // The kind on which `roll`, 0 to 1, falls when the weights are walked in their order.
  static eSupplyBoxType pickItem(const Weights& weights, float roll);

 private:
  struct SupplyBoxInfo {
    std::string sfxFileName;
    Ref<FXDestroySelf> boxOpenFX;
    std::unique_ptr<ISupplyBoxItem> boxItemExecutor;
  };

  ISupplyBoxItem& prepareItem(eSupplyBoxType type);
  SupplyBoxItemInfo getItemInfo(eSupplyBoxType type) const;

  Ref<BattleSupplyBox> supplyBox;
  OrderedMap<eSupplyBoxType, SupplyBoxInfo> supplyBoxInfos;
};

}  // namespace skarn
