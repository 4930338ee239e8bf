#pragma once

#include "lobby/equipment/slots/UIEquipSlot.h"

namespace skarn {

// A place in the bag. The locked ones are bought for candy, in order.
class UIEquipInventorySlot : public UIEquipSlot {
 public:
  Ref<Node> AlertMark;  // on an item not yet touched
  Ref<Button> UnlockButton;
  Ref<Image> LockImage;
  Ref<Label> Cost;
  Rgba Purchasable, NotAChance;

  void Initialize(UIEquip& page, int place) override;
  void SetLockSlot() override;
  void SetUnlockSlot() override;
  void SetClearEquip() override;
  void OnPointerDownDelegate(const PointerEvent& event) override;

  void SetReadyForUnlock();
  void SetNotMyTurnUnlock();
  void ReloadInfo();
  void SetMarkActive();
  void SetMarkDeactive();

  void Declare(Fields& fields) override;

 private:
  void SetPurchasable(bool isPurchasable);
  void ShowBuyPopup();
  void Buy();
};

}  // namespace skarn
