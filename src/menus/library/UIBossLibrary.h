#pragma once

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace skarn {

class UIBookBossReward;
class UIBossLibraryItem;

// The ten main bosses in stage order, each shown once it has been beaten.
class UIBossLibrary {
 public:
  void Initialize();
  void ReloadInfo();

  OrderedMap<int, Ref<UIBossLibraryItem>> ItemDic;
  OrderedMap<int, Ref<UIBookBossReward>> RewardButtonDic;
};

// Reloads the library each time its node becomes active.
class UIBossLibraryForceReloader : public Component {
 private:
  void OnEnable() override;
};

}  // namespace skarn
