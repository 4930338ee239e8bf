/*
 * Keeps the player's EquipList and the slots on the page in step. An item's Place is the key under
 * which its slot is registered, so finding, swapping, cooking and trashing change the list or a
 * Place and then tell the slots concerned. Initialize has to register the slots before the other
 * methods run, because many index allSlots directly. The emergency place also stands for a full
 * inventory, so callers of GetFirstEmptyInvenSlotID compare its result with kEmergency.
 */
#include "lobby/equipment/UIEquip.h"

#include <algorithm>

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/equipment/UIEquipMicrowaveButton.h"
#include "lobby/equipment/slots/SpecialSlots.h"
#include "lobby/equipment/slots/UIEquipInventorySlot.h"
#include "lobby/equipment/slots/UIEquipSetSlot.h"

namespace skarn {
namespace {

using namespace EquipPlace;

constexpr int kTakenOutText = 1901113, kNoRoomForCookedText = 1901130, kNoRoomForFindText = 1901910;

void Toast(const std::string& text) { App::Instance().UI->ShowSplash(text); }

}  // namespace

void UIEquip::Initialize() {
  SubScene_Lobby& scene = LobbyScene();
  AddSlot(*scene.EquipTrashSlot, kTrash);
  AddSlot(*scene.EquipMicrowaveSlots.at(0), kPlateA);
  AddSlot(*scene.EquipMicrowaveSlots.at(1), kPlateB);
  AddSlot(*scene.EquipEmergencySlot, kEmergency);
  scene.EquipMicrowaveButton->Initialize(*this);
  CreateSetSlots();
  CreateInventorySlots();
  // Comes after the slots are created, since it walks them all.
  ReloadInfo();

  CurrentPickItem = {.StartSlot = 0, .ItemObj = &scene.EquipFakePickItem->Owner(), .Icon = scene.EquipFakePickItem};
  CurrentPickItem.ItemObj->SetActive(false);
}

void UIEquip::AddSlot(UIEquipSlot& slot, int place) {
  allSlots.Add(place, &slot);
  slot.Owner().SetName("GearSlot_" + std::to_string(place));
  slot.Initialize(*this, place);
}

void UIEquip::CreateSetSlots() {
  const UIEquipSetSlot& sample = *LobbyScene().EquipSetSlotSample;
  for (int place = kFirstSet; place <= kLastSet; ++place) {
    UIEquipSetSlot& slot = CloneOf(sample, sample.Owner().Parent());
    AddSlot(slot, place);
    // UnlockReachedSetSlots only ever opens slots, so each has to start locked.
    slot.SetLockSlot();
    SetSlotDic.Add(place, &slot);
  }
  sample.Owner().SetActive(false);
  UnlockReachedSetSlots();
  subscriptions.Add(GameHost::OnUpdateMaxClearStageBroadcaster().Subscribe([this] { UnlockReachedSetSlots(); }));
}

void UIEquip::UnlockReachedSetSlots() {
  for (const auto& [place, slot] : SetSlotDic) {
    // Reaching the stage is enough: a slot set to stage 30 opens when the highest cleared stage is
    // 30, not 29.
    if (UserProperty::MaxClearStage.Value() >= GameHost::GameDB().SetSlotUnlockStageDic[place]) slot->SetUnlockSlot();
  }
}

void UIEquip::CreateInventorySlots() {
  const UIEquipInventorySlot& sample = *LobbyScene().EquipInvenSlotSample;
  for (int place = kFirstInventory; place <= kLastInventory; ++place) {
    UIEquipInventorySlot& slot = CloneOf(sample, sample.Owner().Parent());
    AddSlot(slot, place);
    // The place number itself is compared with the count, so a count of 8 opens the places up to
    // 8.
    if (place > UserProperty::EquipUnlockInvenSlotCount.Value()) {
      slot.SetLockSlot();
    } else {
      slot.SetUnlockSlot();
    }
    InvenSlotDic.Add(place, &slot);
  }
  sample.Owner().SetActive(false);
}

// By place, not along the list: showing a plate can complete a cook, which changes the list.
void UIEquip::ReloadInfo() {
  for (const auto& [place, slot] : allSlots) {
    const EquipDataPtr item = GetItemInSlot(place);
    // Only filled places are shown anew. A slot that loses its item is cleared where that happens,
    // as in SwapItem and RequestThrowAwayItem.
    if (item && place != kTrash) slot->SetPlaceEquip(*item);
  }
  ReloadByCandy();
}

void UIEquip::ReloadByCandy() {
  LobbyScene().EquipMicrowaveButton->ReloadInfo();
  SetReadyUnlockableInven();
}

void UIEquip::SetReadyUnlockableInven() {
  // Just one slot is on offer at a time: with 8 unlocked, place 9 is ready, 10 and above must
  // wait, and the lower ones are left alone.
  const int offered = UserProperty::EquipUnlockInvenSlotCount.Value() + 1;
  for (const auto& [place, slot] : InvenSlotDic) {
    if (place == offered) slot->SetReadyForUnlock();
    if (place > offered) slot->SetNotMyTurnUnlock();
  }
}

void UIEquip::ShowEquipGuide() {
  const bool anyEquipped =
      std::ranges::any_of(UserProperty::EquipList, [](const EquipDataPtr& item) { return IsSet(item->Place); });
  // Shown only while nothing is in a set slot and the first inventory slot has an item to drag
  // from.
  LobbyScene().EquipGuide->SetActive(!anyEquipped && GetItemInSlot(kFirstInventory));
}

void UIEquip::EmphasizeSetSlots(eBeastRole role) {
  for (const auto& [place, slot] : SetSlotDic) {
    const EquipDataPtr item = GetItemInSlot(place);
    if (item && !slot->IsLocked() && item->Role() == role) slot->RoleEmphasis();
  }
}

EquipDataPtr UIEquip::GetItemInSlot(int place) {
  // The first match wins, so a place should hold one item at a time.
  const auto found = std::ranges::find(UserProperty::EquipList, place, &EquipData::Place);
  return found == UserProperty::EquipList.end() ? nullptr : *found;
}

UIEquipSlot* UIEquip::GetSlot(int place) const { return allSlots.Contains(place) ? allSlots[place].Get() : nullptr; }

int UIEquip::GetFirstEmptyInvenSlotID() const {
  for (const auto& [place, slot] : InvenSlotDic) {
    if (!slot->IsLocked() && !GetItemInSlot(place)) return place;
  }
  return kEmergency;
}

void UIEquip::LootEquipItem(int itemID) {
  if (itemID <= 0) itemID = UIEquipCooker::GetAllRandomEquipItem();
  // An unknown id is dropped here, before anything has changed.
  if (!GameHost::GameDB().EquipItemDic.Contains(itemID)) return;

  const int place = GetFirstEmptyInvenSlotID();
  if (place == kEmergency) {
    Toast(Localize::Word(kNoRoomForFindText));
    // The emergency place keeps only the latest find. It must be emptied before the new item joins
    // the list, because throwing away goes by place and could not tell the two apart.
    RequestThrowAwayItem(kEmergency);
    LobbyScene().EquipEmergencySlot->SetMarkActive();
  } else {
    InvenSlotDic[place]->SetMarkActive();
  }
  UserProperty::EquipList.push_back(std::make_shared<EquipData>(itemID, 1, place));
  UserProperty::EquipLootCount.Add(1);
  if (place == kFirstInventory) ShowEquipGuide();
  ReloadInfo();
  onEquipLootMic.Say();
}

void UIEquip::MoveItem(EquipData& item, int place) {
  // Noted before Place is overwritten, so that RestoreTrashedItem knows where to return the item.
  if (place == kTrash) placeBeforeTrash = item.Place;
  item.Place = place;
  allSlots[place]->SetPlaceEquip(item);
  if (IsInventory(place)) {
    InvenSlotDic[place]->SetMarkDeactive();
    PlayUISound("Lobby_EquipInvenDrop");
  }
}

void UIEquip::SwapItem(int placeA, int placeB) {
  // Both are looked up before either moves, because afterwards placeB could yield x itself. With
  // an item in 3 and nothing in 7, x goes to 7 and slot 3 is cleared.
  const EquipDataPtr x = GetItemInSlot(placeA), y = GetItemInSlot(placeB);
  const auto put = [this](const EquipDataPtr& item, int place) {
    if (item) {
      MoveItem(*item, place);
    } else {
      allSlots[place]->SetClearEquip();
    }
    // True only when an actual item has landed in a set slot.
    return item && IsSet(place);
  };
  const bool xEquipped = put(x, placeB);
  const bool yEquipped = put(y, placeA);

  if (xEquipped) Ruler().RequestEquipActiveEmphasis(x->Role());
  // Skipped when x has the same role, so that one swap never emphasises a role twice.
  if (yEquipped && (!x || y->Role() != x->Role())) Ruler().RequestEquipActiveEmphasis(y->Role());
  if (xEquipped || yEquipped) PlayUISound("Lobby_EquipSlotDrop");
  ShowEquipGuide();
}

void UIEquip::RequestThrowAwayItem(int place) {
  // For an empty place the lookup gives null, which matches no item, so only the slot is cleared.
  std::erase(UserProperty::EquipList, GetItemInSlot(place));
  allSlots[place]->SetClearEquip();
}

void UIEquip::RestoreTrashedItem() {
  if (!GetItemInSlot(kTrash)) return;
  // Resets the memory to the trash, which means unknown. In that case the lookup below finds the
  // trashed item itself, and the item goes to the inventory as if its old place were taken.
  int target = std::exchange(placeBeforeTrash, kTrash);
  if (GetItemInSlot(target)) {
    target = GetFirstEmptyInvenSlotID();
    // With the inventory full as well, whatever lies in the emergency place is given up for the
    // restored item.
    if (target == kEmergency) RequestThrowAwayItem(kEmergency);
  }
  SwapItem(kTrash, target);
}

void UIEquip::RequestStartCook() {
  UserProperty::SetStartCoolTime(eCoolTime::EquipCook, true);
  LobbyScene().EquipMicrowaveButton->ReloadInfo();
  PlayUISound("Lobby_EquipStartCook");
}

float UIEquip::GetBaseCookTimeMin() const {
  const EquipDataPtr a = GetItemInSlot(kPlateA), b = GetItemInSlot(kPlateB);
  // The items are dereferenced right after this check, so it relies on Fail not returning.
  if (!a || !b) Fail("a cook needs an item on each plate");
  return UIEquipCooker::GetCookTime(*a, *b);
}

void UIEquip::RequestPrepareCookedItem() {
  const EquipDataPtr a = GetItemInSlot(kPlateA), b = GetItemInSlot(kPlateB);
  if (!a || !b) Fail("a cook needs an item on each plate");
  // First, so that the microwave already sees its result when the emptied plates refresh it.
  UserProperty::EquipList.push_back(UIEquipCooker::GetCookedItem(*a, *b));
  RequestThrowAwayItem(kPlateA);
  RequestThrowAwayItem(kPlateB);
  UserProperty::EquipCookCount.Add(1);
  onEquipCookMic.Say();
}

void UIEquip::PickOutCookedItem(const EquipDataPtr& item) {
  if (!item) return;
  const int place = GetFirstEmptyInvenSlotID();
  // Unlike a find, a cooked item does not use the emergency place: it stays where it is until the
  // inventory has room.
  if (place == kEmergency) return Toast(Localize::Word(kNoRoomForCookedText));
  MoveItem(*item, place);
  InvenSlotDic[place]->SetMarkActive();
  Toast(Format(Localize::Word(kTakenOutText), GetItemFullNameSet(item->ID, item->Level)));
}

}  // namespace skarn
