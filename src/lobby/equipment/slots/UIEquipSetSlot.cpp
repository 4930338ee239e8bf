/*
 * Shows the unlock stage on a locked equipment slot and plays an effect in the colour of the
 * placed item's role.
 */
#include "lobby/equipment/slots/UIEquipSetSlot.h"

#include "app/effects/FXDeactiveSelf.h"
#include "data/GameData.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {

REGISTER_COMPONENT(UIEquipSetSlot);

void UIEquipSetSlot::Declare(Fields& fields) {
  UIEquipSlot::Declare(fields);
  FIELDS(UnlockLimitText, ActiveFX);
}

void UIEquipSetSlot::SetLockSlot() {
  UIEquipSlot::SetLockSlot();
  UnlockLimitText->Text = std::to_string(GameData::Instance().SetSlotUnlockStageDic[SlotID]);
}

void UIEquipSetSlot::SetPlaceEquip(const EquipData& item) {
  UIEquipSlot::SetPlaceEquip(item);
  // Kept for RoleEmphasis, which is given no item.
  RoleColor = UIEquip::GetRoleColor(item.Role());
}

void UIEquipSetSlot::RoleEmphasis() {
  // Set before Play, so that the new particles start in this colour.
  ActiveFX->FX().SetStartColor(RoleColor);
  ActiveFX->Play();
}

}  // namespace skarn
