/*
 * Lists the lobby scene's equipment members for the Fields it is given.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquipItemInfo.h"
#include "lobby/equipment/UIEquipMicrowaveButton.h"
#include "lobby/equipment/slots/SpecialSlots.h"
#include "lobby/equipment/slots/UIEquipInventorySlot.h"
#include "lobby/equipment/slots/UIEquipSetSlot.h"

namespace skarn {

// One part of SubScene_Lobby::Declare, which calls it after the upgrades and before the menus with
// the same Fields.
void SubScene_Lobby::DeclareEquipment(Fields& fields) {
  FIELDS(EquipSetSlotSample, EquipInvenSlotSample, EquipMicrowaveSlots, EquipMicrowaveButton, EquipEmergencySlot);
  FIELDS(EquipTrashSlot, EquipFakePickItem, EquipItemInfo, EquipGuide, EquipGradeColors, EquipLevelColors);
}

}  // namespace skarn
