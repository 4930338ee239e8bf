#pragma once

#include "lobby/equipment/slots/UIEquipSlot.h"

namespace skarn {

class FXDeactiveSelf;

// An item here is equipped. It opens at a stage.
class UIEquipSetSlot : public UIEquipSlot {
 public:
  Ref<Label> UnlockLimitText;
  Ref<FXDeactiveSelf> ActiveFX;

  void SetLockSlot() override;
  void SetPlaceEquip(const EquipData& item) override;
  void RoleEmphasis();

  void Declare(Fields& fields) override;

 private:
  Rgba RoleColor;
};

}  // namespace skarn
