/*
 * Adds buying and an alert mark to the base slot. A locked slot shows its price, and the page
 * marks it as next in line or not with SetReadyForUnlock and SetNotMyTurnUnlock. A click on the
 * unlock button leads through ShowBuyPopup to Buy, which opens the slot and has the page choose
 * the next one. The mark goes out when the slot is touched, emptied or unlocked.
 */
#include "lobby/equipment/slots/UIEquipInventorySlot.h"

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {
namespace {

constexpr int unlockCost = Tuning::EquipInventoryUnlockCost;
constexpr int kCancelText = 13, kUnlockText = 1901200, kUnlockQuestionText = 1901201, kUnlockedText = 1901911;

}  // namespace

REGISTER_COMPONENT(UIEquipInventorySlot);

void UIEquipInventorySlot::Declare(Fields& fields) {
  UIEquipSlot::Declare(fields);
  FIELDS(AlertMark, UnlockButton, LockImage, Cost, Purchasable, NotAChance);
}

void UIEquipInventorySlot::Initialize(UIEquip& page, int place) {
  UIEquipSlot::Initialize(page, place);
  // Adds a handler on every call, so a second Initialize would open two popups for one click.
  UnlockButton->OnClick.Add([this] { ShowBuyPopup(); });
}

void UIEquipInventorySlot::SetLockSlot() {
  UIEquipSlot::SetLockSlot();
  UnlockButton->Owner().SetActive(true);
  Cost->Owner().SetActive(true);
  Cost->Text = std::to_string(unlockCost);
}

void UIEquipInventorySlot::SetUnlockSlot() {
  UIEquipSlot::SetUnlockSlot();
  UnlockButton->Owner().SetActive(false);
  Cost->Owner().SetActive(false);
  SetMarkDeactive();
}

void UIEquipInventorySlot::SetClearEquip() {
  UIEquipSlot::SetClearEquip();
  SetMarkDeactive();
}

void UIEquipInventorySlot::OnPointerDownDelegate(const PointerEvent& event) {
  UIEquipSlot::OnPointerDownDelegate(event);
  SetMarkDeactive();
}

void UIEquipInventorySlot::SetReadyForUnlock() {
  Cost->Owner().SetActive(true);
  ReloadInfo();
}

// Hides the price and disables the button, but the slot stays locked.
void UIEquipInventorySlot::SetNotMyTurnUnlock() {
  Cost->Owner().SetActive(false);
  SetPurchasable(false);
}

// Looks at the candy alone and not at the turn, so calling it on a slot further down the line
// would make that one buyable. Exactly the price is enough.
void UIEquipInventorySlot::ReloadInfo() { SetPurchasable(UserProperty::Candy.Value() >= unlockCost); }

void UIEquipInventorySlot::SetPurchasable(bool isPurchasable) {
  UnlockButton->Interactable = isPurchasable;
  LockImage->Color = isPurchasable ? Purchasable : NotAChance;
}

void UIEquipInventorySlot::SetMarkActive() { AlertMark->SetActive(true); }

void UIEquipInventorySlot::SetMarkDeactive() { AlertMark->SetActive(false); }

void UIEquipInventorySlot::ShowBuyPopup() {
  UIWindowInfo popup;
  popup.HeightSize = 120;
  popup.Title = popup.RBttnText = Localize::Word(kUnlockText);
  popup.Content = "\n" + Localize::Word(kUnlockQuestionText);
  popup.ShowCandy = true;
  // This only displays the price; the payment is left to RequestEquipInvenSlotUnlock in Buy.
  popup.ResourceAmount = unlockCost;
  popup.LBttnText = Localize::Word(kCancelText);
  popup.LBttnAction = popup.BackAction = [] { PlayUISound("Lobby_No"); };
  popup.RBttnAction = WhileAlive(this, [this] { Buy(); });
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

void UIEquipInventorySlot::Buy() {
  // The lock is tested first, so a slot that was opened while the question stood sends no second
  // request. A refused request leaves the slot locked.
  if (!IsLocked() || !UserProperty::RequestEquipInvenSlotUnlock()) return;
  PlayUISound("Lobby_Yes");
  // The slot opens before the page looks for the next one to offer, so that it no longer counts as
  // locked.
  SetUnlockSlot();
  EquipMaster->SetReadyUnlockableInven();
  App::Instance().UI->ShowSplash(Localize::Word(kUnlockedText));
}

}  // namespace skarn
