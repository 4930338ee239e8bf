#pragma once

#include <vector>

#include "app/events/Broadcaster.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// The cover that stands in for a button until the account reaches a level.
class UILockButton : public Component {
 public:
  int UnlockFactor = 1;    // the account level
  Ref<Label> UnlockGuide;  // optional
  std::vector<Ref<Node>> HideObjOnLock;

  void Initialize();
  void UnlockButton(bool activeEmphasis);

  void Declare(Fields& fields) override;

 private:
  bool forceUnlock = false;
  bool initialized = false;
  Subscriptions levelUps;
};

}  // namespace skarn
