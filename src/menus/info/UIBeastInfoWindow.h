#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "menus/UIMenuWindow.h"

namespace skarn {

class UIBeastInfoStatGroup;
class UIStringController;

// Shows where the figures of a slotted beast come from.
class UIBeastInfoWindow : public UIMenuWindow {
 public:
  Ref<Node> Sheet;  // all but the background; it hangs below the lane slots
  Ref<Node> Arrow;
  Ref<Button> Close;
  Ref<UIStringController> Name;
  std::vector<Ref<UIBeastInfoStatGroup>> Stats;

  void ShowWindow(int beastID, Vec3 position);  // of the slot

  void Declare(Fields& fields) override;

 private:
  void Initialize(float slotY);
  void ShowStat(int beastID);
};

}  // namespace skarn
