// The page's side of a touch: holding shows an item, dragging moves it.
#include "app/scenes/Scene_World.h"
#include "battle/GameHost.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipItemInfo.h"
#include "lobby/equipment/slots/UIEquipSlot.h"

namespace skarn {
namespace {

constexpr Vec3 kAboveFinger{0, 0.75f, 0};

}  // namespace

void UIEquip::OnTouchDown(int) { TouchState = eTouchState::BeginTouch; }

void UIEquip::OnStartHold(int place) {
  const EquipDataPtr item = GetItemInSlot(place);
  // A hold does nothing during a drag or on an empty slot.
  if (TouchState == eTouchState::Drag || !item) return;
  TouchState = eTouchState::HoldTouch;
  LobbyScene().EquipItemInfo->ShowItemInfo(allSlots[place]->Owner().Position(), item->ID, item->Level);
  PlayUISound("Lobby_EquipShowInfo");
  // Releasing the finger now does nothing, but a drag can still start, since OnStartDrag does not
  // look at the state.
  TouchState = eTouchState::NoEvent;
}

void UIEquip::OnStartDrag(int place) {
  const EquipDataPtr item = GetItemInSlot(place);
  if (!item) return;
  GameHost::Bind()->RequestNoTouchGuide(eNoTouchRequestor::Equip);
  TouchState = eTouchState::Drag;
  // Picking up changes only what is shown. The item keeps its place in the list until OnTouchUp
  // swaps it, so a drop on nothing needs no undoing.
  CurrentPickItem.StartSlot = place;
  CurrentPickItem.Icon->Picture = GetItemIcon(item->ID);
  CurrentPickItem.ItemObj->SetActive(true);
  PlayUISound("Lobby_EquipPick");
}

void UIEquip::OnDraging(Vec3 position) { CurrentPickItem.ItemObj->SetPosition(position + kAboveFinger); }

void UIEquip::OnTouchUp(int) {
  // The state is reset whatever it was, and only a drag goes on to move an item.
  if (std::exchange(TouchState, eTouchState::NoEvent) != eTouchState::Drag) return;
  CurrentPickItem.ItemObj->SetActive(false);
  const int target = GetCurrentTouchOverSlot();
  if (target != 0 && target != CurrentPickItem.StartSlot) SwapItem(CurrentPickItem.StartSlot, target);
}

int UIEquip::GetCurrentTouchOverSlot() const {
  for (const auto& [place, slot] : allSlots) {
    // Locked slots are passed over, so a drop on one counts as a drop on nothing.
    if (!slot->IsLocked() && slot->IsOverSlot) return place;
  }
  return 0;
}

}  // namespace skarn
