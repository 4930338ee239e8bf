/*
 * Drives three aids of the equipment page: role colours on the lanes that follow a component's
 * visibility, an arrow that shrinks on wide screens, and a marker that follows the first inventory
 * slot.
 */
#include "lobby/equipment/EquipGuides.h"

#include "battle/GameHost.h"
#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/slots/UIEquipInventorySlot.h"
#include "lobby/lanes/UILane.h"

namespace skarn {
namespace {

constexpr float kWideScreenRatio = 0.51f, kWideScreenArrowScale = 0.8f;

}  // namespace

REGISTER_COMPONENT(UIOnEquip);
REGISTER_COMPONENT(UIEquipGuide);
REGISTER_COMPONENT(UIEquipGuideCircle);

void UIOnEquip::OnEnable() { Ruler().BattleSlot->SetAllLaneSlotShowRoleColor(); }

void UIOnEquip::OnDisable() {
  // Without a bound host the Ruler is not touched.
  if (GameHost::Bind()) Ruler().BattleSlot->SetAllLaneSlotHideRoleColor();
}

void UIEquipGuide::OnCreate() {
  // A ratio of 0.56 gets the smaller arrow, while 0.46 keeps the size it has.
  if (PhoneInfo::ScreenRatio() >= kWideScreenRatio) Owner().SetLocalScale(kWideScreenArrowScale);
}

void UIEquipGuideCircle::Declare(Fields& fields) { FIELDS(Target); }

void UIEquipGuideCircle::Initialize() {
  const auto* slot = Ruler().EquipMaster->InvenSlotDic.Find(EquipPlace::kFirstInventory);
  // A slot that does not exist yet is skipped; OnLateFrame tries again.
  if (slot) Target->SetPosition((*slot)->Owner().Position());
}

}  // namespace skarn
