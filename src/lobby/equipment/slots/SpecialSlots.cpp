/*
 * Gives three kinds of slot their own reactions to being filled and emptied, on top of what the
 * base slot draws. The trash slot asks and then passes the answer to the page, the emergency slot
 * shows and hides itself, and a microwave plate has the cook button reread its state.
 */
#include "lobby/equipment/slots/SpecialSlots.h"

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"
#include "lobby/equipment/UIEquipMicrowaveButton.h"

namespace skarn {
namespace {

constexpr int kNoText = 12;
constexpr int kDiscardTitle = 1901400, kDiscardQuestionText = 1901401, kDiscardText = 1901402, kDiscardedText = 1901403;

}  // namespace

REGISTER_COMPONENT(UIEquipTrashSlot);
REGISTER_COMPONENT(UIEquipEmergencySlot);
REGISTER_COMPONENT(UIEquipMicrowaveSlot);

void UIEquipTrashSlot::OnEnable() {
  // The slot can be enabled before Initialize has given it a page and a SlotID.
  if (!EquipMaster) return;
  if (const EquipDataPtr item = UIEquip::GetItemInSlot(SlotID)) SetPlaceEquip(*item);
}

void UIEquipTrashSlot::SetPlaceEquip(const EquipData& item) {
  UIEquipSlot::SetPlaceEquip(item);
  // The flag stays up until Discard or Cancel, so placing an item while the question is open
  // updates the picture but opens no second popup.
  if (std::exchange(isAsking, true)) return;

  UIWindowInfo popup;
  popup.HeightSize = 90;
  popup.Title = Localize::Word(kDiscardTitle);
  popup.Content = Format(Localize::Word(kDiscardQuestionText), UIEquip::GetItemFullNameSet(item.ID, item.Level));
  popup.LBttnText = Localize::Word(kDiscardText);
  popup.LBttnAction = WhileAlive(this, [this] { Discard(); });
  popup.RBttnText = Localize::Word(kNoText);
  // The back key counts as a refusal, so the item is restored and the flag comes down that way
  // too.
  popup.RBttnAction = popup.BackAction = WhileAlive(this, [this] { Cancel(); });
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

void UIEquipTrashSlot::Discard() {
  isAsking = false;
  EquipMaster->RequestThrowAwayItem(SlotID);
  App::Instance().UI->ShowSplash(Localize::Word(kDiscardedText));
  PlayUISound("Lobby_EquipTrash");
}

void UIEquipTrashSlot::Cancel() {
  isAsking = false;
  EquipMaster->RestoreTrashedItem();
}

void UIEquipEmergencySlot::Declare(Fields& fields) {
  UIEquipSlot::Declare(fields);
  FIELDS(AlertMark);
}

void UIEquipEmergencySlot::SetPlaceEquip(const EquipData& item) {
  Owner().SetActive(true);
  UIEquipSlot::SetPlaceEquip(item);
}

// The base Initialize calls this override, so the slot starts out hidden and without a mark.
void UIEquipEmergencySlot::SetClearEquip() {
  UIEquipSlot::SetClearEquip();
  SetMarkDeactive();
  Owner().SetActive(false);
}

void UIEquipEmergencySlot::OnPointerDownDelegate(const PointerEvent& event) {
  UIEquipSlot::OnPointerDownDelegate(event);
  SetMarkDeactive();
}

void UIEquipEmergencySlot::SetMarkActive() { AlertMark->SetActive(true); }

void UIEquipEmergencySlot::SetMarkDeactive() { AlertMark->SetActive(false); }

void UIEquipMicrowaveSlot::SetPlaceEquip(const EquipData& item) {
  UIEquipSlot::SetPlaceEquip(item);
  // Follows the base call, and SetClearEquip does the same, so the button is redrawn whenever a
  // plate is filled or emptied.
  LobbyScene().EquipMicrowaveButton->ReloadInfo();
}

void UIEquipMicrowaveSlot::SetClearEquip() {
  UIEquipSlot::SetClearEquip();
  LobbyScene().EquipMicrowaveButton->ReloadInfo();
}

}  // namespace skarn
