#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// The tooltip of an item: its name over its stat. Its node is the panel, anchored on the canvas's centre line.
class UIEquipItemInfo : public Component {
 public:
  Ref<Label> ItemName, ItemDescript;

  // Beside a slot at that world position, opening towards the middle of the page.
  void ShowItemInfo(Vec3 position, int itemID, int level);
  static std::string GetItemDescript(int itemID, int level);

  void Declare(Fields& fields) override;

 private:
  void OnDisable() override;
  void FitOnScreen(bool isLeftPivot);
  Routine HideLater();
};

}  // namespace skarn
