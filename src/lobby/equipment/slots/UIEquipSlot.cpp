/*
 * Draws a slot and turns touches on it into calls to the page. A press starts the hold check if
 * the slot has an item, and then either the hold or a drag wins; the release ends both. The slot
 * reports its SlotID and the position of the dragged picture, while moving the items is left to
 * the page. Icon visibility stands for having an item, and the button's Interactable for being
 * unlocked.
 */
#include "lobby/equipment/slots/UIEquipSlot.h"

#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {
namespace {

constexpr float kDragMargin = 1.1f, kDragDepth = 10;  // world units
constexpr float kHoldDelay = 0.1f;
constexpr float kCatchUpRate = 10;  // of the dragged picture, which starts where the touch went down
constexpr float kPickedIconAlpha = 0.35f, kPickedLevelAlpha = 0.4f;

}  // namespace

void UIEquipSlot::Declare(Fields& fields) {
  UIEventTrigger::Declare(fields);
  FIELDS(Slot, Icon, Level, LockMask);
}

void UIEquipSlot::Initialize(UIEquip& page, int place) {
  EquipMaster = &page;
  SlotID = place;
  InitializeDrag();
  // A virtual call: derived slots run their own clearing here, before the rest of their setup.
  SetClearEquip();

  const auto& screen = GameHost::GameScreen();
  const float reach = screen.LobbyOffsetRight - kDragMargin;
  // The sides are symmetric: a right edge of 10 lets the picture move between -8.9 and 8.9.
  DragLimit = {{-reach, LobbyScene().LobbyFence.Min.y}, {reach, screen.LobbyWorldOffsetFloorTop - kDragMargin}};
  holdCheckStartTime = kHoldDelay;
  IsOverSlot = false;
}

bool UIEquipSlot::IsLocked() const { return !Slot->Interactable; }

void UIEquipSlot::SetLockSlot() {
  LockMask->SetActive(true);
  Slot->Interactable = false;
}

void UIEquipSlot::SetUnlockSlot() {
  LockMask->SetActive(false);
  Slot->Interactable = true;
}

void UIEquipSlot::SetPlaceEquip(const EquipData& item) {
  Icon->Picture = UIEquip::GetItemIcon(item.ID);
  Icon->Color = Rgba::White();
  Icon->Owner().SetActive(true);
  Level->Text = std::to_string(item.Level);
  Level->Color = UIEquip::GetLevelColor(item.Level);
  Level->Owner().SetActive(true);
}

void UIEquipSlot::SetClearEquip() {
  for (Node* part : {&Icon->Owner(), &Level->Owner(), &HoldGauge->Owner(), &*TouchOverFXObj}) part->SetActive(false);
}

void UIEquipSlot::SetCleanIcon() { Icon->Color.a = Level->Color.a = 1; }

// Fades the item left behind during a drag and stops the hold check; SetCleanIcon restores the
// opacity on release.
void UIEquipSlot::SetPickedEquip() {
  StopCheckHold();
  HoldGauge->SetValue(0);
  Icon->Color.a = kPickedIconAlpha;
  Level->Color.a = kPickedLevelAlpha;
}

void UIEquipSlot::SetOver(bool isOver) {
  IsOverSlot = isOver;
  TouchOverFXObj->SetActive(isOver);
}

// A hidden slot hears no exit, and would otherwise take the next drop.
void UIEquipSlot::OnDisable() {
  IsButtonHold = false;
  SetOver(false);
}

void UIEquipSlot::OnPointerDownDelegate(const PointerEvent& event) {
  if (IsLocked()) return;
  SetOver(true);
  FirstTouchPos = event.Position;
  EquipMaster->OnTouchDown(SlotID);
  if (Icon->Owner().ActiveSelf()) StartCheckHold();
}

void UIEquipSlot::OnPointerEnterDelegate(const PointerEvent&) {
  if (!IsLocked()) SetOver(true);
}

void UIEquipSlot::OnPointerExitDelegate(const PointerEvent&) { SetOver(false); }

void UIEquipSlot::StartDetectHold() {
  // The finger may have left the slot, or a drag may have begun, since the check started.
  if (IsLocked() || !IsOverSlot) return;
  IsButtonHold = true;
  EquipMaster->OnStartHold(SlotID);
}

void UIEquipSlot::OnPointerBeginDragDelegate(const PointerEvent& event) {
  // Once a hold has been reported, the same touch can't become a drag.
  if (IsLocked() || IsButtonHold) return;
  DragStartPos = event.Position;
  IsOverSlot = false;
  EquipMaster->OnStartDrag(SlotID);
  SetPickedEquip();
}

void UIEquipSlot::OnPointerDragDelegate(const PointerEvent& event) {
  // Moves the start point from the press towards where the drag began, so the picture closes the
  // gap smoothly. Pressed at 100 and dragged from 112, a frame of 0.02 seconds covers a fifth of
  // the way, to 102.4; in the end the picture sits under the finger.
  FirstTouchPos = Lerp(FirstTouchPos, DragStartPos, Time::RealDelta() * kCatchUpRate);
  const Vec2 point = LobbyPointAt(FirstTouchPos + event.Position - DragStartPos);
  EquipMaster->OnDraging(
      {Clamp(point.x, DragLimit.Min.x, DragLimit.Max.x), Clamp(point.y, DragLimit.Min.y, DragLimit.Max.y), kDragDepth});
}

void UIEquipSlot::OnPointerUpDelegate(const PointerEvent&) {
  if (IsLocked()) return;
  IsButtonHold = false;
  SetCleanIcon();
  EquipMaster->OnTouchUp(SlotID);
  // Comes after OnTouchUp, so IsOverSlot keeps its value while the page handles the release.
  SetOver(false);
}

}  // namespace skarn
