#pragma once

#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace skarn {

class UILevelBattleItem;

// The page on which gold and candy raise the battle items.
class UILevelBattle {
 public:
  OrderedMap<eBattleItem, Ref<UILevelBattleItem>> ItemDic;

  void Initialize();
  void ReloadInfo();  // also shows the rows that the account level has opened
};

}  // namespace skarn
