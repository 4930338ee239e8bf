/*
 * Times a press on an occupied slot and calls OnHold once it has lasted long enough; the derived
 * component then opens the beast's window. IsOverSlot is the condition that MeasureHold keeps
 * asking about, so leaving, releasing or dragging withdraws it.
 */
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"

#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "menus/info/UIBeastInfoWindow.h"

namespace skarn {
namespace {

constexpr float kGaugeDelay = 0.08f, kGaugeSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(UILaneBeastInfo);

void UIBeastLaneSlotHoldCheck::OnPointerDown() {
  // Refreshes IsOverSlot, so a press does not depend on an earlier enter event.
  OnPointerEnter();
  if (IsOverSlot) StartCheckHold();
}

void UIBeastLaneSlotHoldCheck::OnPointerEnter() { IsOverSlot = IsEnable && Lane->IsAssigned(); }

void UIBeastLaneSlotHoldCheck::OnPointerLeave() { IsOverSlot = IsButtonHold = false; }

void UIBeastLaneSlotHoldCheck::StartCheckHold() {
  // A new press replaces the old measurement, so that only one routine drives the gauge.
  check.Stop();
  check = StartRoutine(MeasureHold(
      HoldGauge, kGaugeDelay, kGaugeSeconds, [this] { return IsOverSlot; }, [this] { StartDetectHold(); }));
}

void UIBeastLaneSlotHoldCheck::StartDetectHold() {
  IsButtonHold = true;
  OnHold();
}

void UIBeastLaneSlotHoldCheck::Declare(Fields& fields) { FIELDS(HoldGauge, Lane); }

void UILaneBeastInfo::OnHold() {
  LobbyScene().BeastInfo->ShowWindow(UserProperty::BeastSlots[Lane->SlotID()]->ID, Lane->Owner().Position());
}

}  // namespace skarn
