#pragma once

#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace skarn {

class UIEquipSetSlot;

// The equipment page.
class UIEquip {
 public:
  OrderedMap<int, Ref<UIEquipSetSlot>> SetSlotDic;  // by place

  void Initialize();
  void ReloadByCandy();
  void ShowEquipGuide();
  void LootEquipItem(int equipItemID);      // a random item for an id of 0 or less
  void EmphasizeSetSlots(eBeastRole role);  // the unlocked ones that hold an item of that role
  float GetBaseCookTimeMin() const;
};

}  // namespace skarn
