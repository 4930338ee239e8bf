#pragma once

#include "app/events/Broadcaster.h"
#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

namespace skarn {

class UILevelCreateItem;

// The page on which candy raises the creator's functions.
class UILevelCreate {
 public:
  OrderedMap<eLobbyStatus, Ref<UILevelCreateItem>> ItemDic;

  const Broadcaster<eLobbyStatus>& OnLevelUpCreateBroadcaster() const { return onLevelUpCreateMic.Broadcaster(); }

  void Initialize();
  void ReloadInfo();                   // also shows the rows that the account level has opened
  void ReloadItem(eLobbyStatus type);  // that one row
  void RequestSayLevelUp(eLobbyStatus type) { onLevelUpCreateMic.Say(type); }

 private:
  Broadcaster<eLobbyStatus>::MIC onLevelUpCreateMic;
};

}  // namespace skarn
