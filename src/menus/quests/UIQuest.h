#pragma once

#include "app/Prelude.h"
#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace skarn {

class UIQuestItem;

// The list of quests: a row for each kind, shown from that kind's account level on.
class UIQuest {
 public:
  void Initialize();
  void ReloadInfo();

  OrderedMap<eQuest, Ref<UIQuestItem>> ItemDic;

 private:
  Subscriptions subscriptions;
};

}  // namespace skarn
