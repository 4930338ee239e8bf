#pragma once

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace skarn {

class UIBookBeastItem;
class UIBookBeastReward;

// The collection book: every kind beside its mutant, with a reward for knowing both.
class UIBookBeast {
 public:
  void Initialize();
  void ReloadInfo();

  OrderedMap<int, Ref<UIBookBeastItem>> ItemDic;
  OrderedMap<int, Ref<UIBookBeastReward>> RewardButtonDic;  // by the normal kind's id
};

// Reloads the book each time its node becomes active.
class UIBookBeastForceReloader : public Component {
 private:
  void OnEnable() override;
};

}  // namespace skarn
