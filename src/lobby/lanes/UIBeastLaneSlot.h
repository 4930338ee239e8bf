#pragma once

#include <array>

#include "data/Kinds.h"
#include "engine/render/Sprite.h"
#include "lobby/touch/UIEventTrigger.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace skarn {

class BeastSpirit;
class FXDeactiveSelf;
class UIBeastLaneSlotHoldCheck;

// One of the five slots whose beasts fight. A beast is dropped on it; its icon is dragged to another slot or away.
class UIBeastLaneSlot : public UIEventTrigger {
 public:
  Ref<BeastSpirit> AssignedSpirit;
  Ref<Button> Slot;
  Ref<Image> ScreenMask, BeastRole, RoleIcon, StaminaGaugeImg, BeastIconRenderer;
  Ref<Node> BeastParent, AlertMask, ActiveFXObj, BeastIconEdge, LockedIndicator;
  Ref<Slider> StaminaGauge, BeastEnterIndicator;
  Ref<Animator> LockSticker;
  Ref<Label> LockStickerText;
  Ref<FXDeactiveSelf> RoleEmphasisFX;
  Ref<UIBeastLaneSlotHoldCheck> HoldChecker;
  Rgba FullStaminaColor, MidStamiaColor, LowStaminaColor;
  Rgba DisabledMaskColor;
  std::array<Sprite, 4> RoleIcons;  // by role

  void Initiailize(int id);
  int SlotID() const { return slotID; }
  bool IsAssigned() const { return AssignedSpirit; }
  bool IsEnable() const;  // it takes drops
  void SetEnable(bool value);

  void EntryBeast(BeastSpirit& beast);
  void EjectBeast(bool isAlterEntry);  // the last slotted beast leaves only to make room for another

  void SetLockSlot();
  void SetUnlockFXStart();
  void SetUnlockSlot();
  void SetLastSlot() { isLastSlot = true; }
  void SetNoLastSlot() { isLastSlot = false; }

  void CreateIcon(const BeastSpirit& beast);
  void DeleteAssign();
  void DeleteIcon();
  void ReloadBeastStamina();  // only for a slot that `UserProperty::BeastSlots` holds
  void SetRole(eBeastRole role);
  void ShowBeastRoleColor();
  void HideBeastRoleColor();
  void RoleEmphasis();

  void OnPointerDownDelegate(const PointerEvent& event) override;
  void OnPointerEnterDelegate(const PointerEvent& event) override;
  void OnPointerExitDelegate(const PointerEvent& event) override;
  void OnPointerUpDelegate(const PointerEvent& event) override;
  void OnPointerBeginDragDelegate(const PointerEvent& event) override;

  void Declare(Fields& fields) override;

 private:
  void SetOver(bool over);
  Routine DragIcon();
  Routine SweepEntry();

  int slotID = 0;
  bool isLastSlot = false, isTouchDownSlot = false, isOnDrag = false;
  RoutineHandle sweep;
};

}  // namespace skarn
