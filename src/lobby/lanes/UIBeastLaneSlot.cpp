/*
 * Draws one lane slot and turns presses, drags and drops into requests to UILane, reached through
 * Ruler().BattleSlot. UILane assigns the beast and has the icon made; the slot clears both when
 * the beast leaves. An accepted press sets isTouchDownSlot, a drag sets isOnDrag, which DragIcon
 * polls each frame, and the release resets both. IsOverSlot is shared with UILane, which reads it
 * to find the slot under the pointer.
 */
#include "lobby/lanes/UIBeastLaneSlot.h"

#include <algorithm>

#include "app/App.h"
#include "app/effects/FXDeactiveSelf.h"
#include "app/resources/BeastElements.h"
#include "app/scenes/Scene_World.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/lanes/UIBeastLaneSlotHoldCheck.h"
#include "lobby/lanes/UILane.h"

namespace skarn {
namespace {

constexpr float kFullStamina = 0.95f, kLowStamina = 0.15f;
constexpr Rgba kDraggedIconTint{0.8f, 0.8f, 0.8f, 0.66f};
constexpr float kDraggedIconScale = 1.2f;
constexpr int kDraggedIconOrder = 10;
constexpr float kSweepSpeed = 4.5f;  // fills a second
constexpr int kSweepCount = 2;

}  // namespace

REGISTER_COMPONENT(UIBeastLaneSlot);

// Puts the slot into its empty state, whatever the content left switched on.
void UIBeastLaneSlot::Initiailize(int id) {
  slotID = id;
  AlertMask->SetActive(false);
  BeastEnterIndicator->Owner().SetActive(false);
  DeleteAssign();
  DeleteIcon();
  SetOver(false);
  HideBeastRoleColor();
  InitializeDrag();
}

bool UIBeastLaneSlot::IsEnable() const { return Slot->Enabled(); }

void UIBeastLaneSlot::SetEnable(bool value) {
  Slot->SetEnabled(value);
  ScreenMask->Color = value ? Rgba::Clear() : DisabledMaskColor;
  // UILane takes any slot marked as touched for a drop target, so a disabled one must lose the
  // mark.
  if (!value) SetOver(false);
}

void UIBeastLaneSlot::SetOver(bool over) {
  IsOverSlot = over;
  TouchOverFXObj->SetActive(over);
}

void UIBeastLaneSlot::EntryBeast(BeastSpirit& beast) {
  SetOver(false);
  PlayUISound("Lobby_BeastSlotDrop");
  // The old beast leaves before the new one is assigned, since the assignment overwrites
  // AssignedSpirit. Passing true lifts the rule for the last beast, as the slot is filled again at
  // once.
  if (IsAssigned()) EjectBeast(true);
  Ruler().BattleSlot->SetBeastSlotIconMode(slotID, beast, false, false);
  Ruler().BattleSlot->CheckSlotActive();
  // Two sweeps at a time would both write to the same indicator.
  sweep.Stop();
  sweep = StartRoutine(SweepEntry());
}

void UIBeastLaneSlot::EjectBeast(bool isAlterEntry) {
  // The only beast left in the slots stays where it is, and the alert is shown instead.
  if (!isAlterEntry && isLastSlot) return AlertMask->SetActive(true);
  StaminaGauge->SetValue(0);
  // The beast is handed to the escape queue before DeleteAssign forgets it. CheckSlotActive
  // follows that, because it counts the slots still assigned.
  Ruler().BattleSlot->SetBeastESCReady(slotID, *AssignedSpirit);
  DeleteAssign();
  Ruler().BattleSlot->CheckSlotActive();
  PlayUISound("Lobby_BeastEjectSlot");
  DeleteIcon();
}

void UIBeastLaneSlot::SetLockSlot() {
  SetEnable(false);
  // The sticker is shown with its animator off. SetUnlockFXStart turns the animator on, and the
  // UnlockAniFinished event later leads to SetUnlockSlot.
  LockSticker->SetEnabled(false);
  LockSticker->Owner().SetActive(true);
  LockStickerText->Text = std::to_string(GameData::Instance().LaneSlotUnlockStageDic[slotID]);
}

void UIBeastLaneSlot::SetUnlockFXStart() { LockSticker->SetEnabled(true); }

void UIBeastLaneSlot::SetUnlockSlot() {
  LockSticker->Owner().SetActive(false);
  SetEnable(true);
}

void UIBeastLaneSlot::CreateIcon(const BeastSpirit& beast) {
  BeastIconRenderer->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(beast.ID());
  BeastIconRenderer->Owner().SetActive(true);
  BeastIconEdge->SetActive(true);
  ActiveFXObj->SetActive(true);
  StaminaGauge->Owner().SetActive(true);
}

// Only the slot's own link and its displays are cleared; the beast's node and its record are left
// to the caller.
void UIBeastLaneSlot::DeleteAssign() {
  AssignedSpirit = nullptr;
  ActiveFXObj->SetActive(false);
  StaminaGauge->Owner().SetActive(false);
}

void UIBeastLaneSlot::DeleteIcon() {
  BeastIconRenderer->Owner().SetActive(false);
  BeastIconEdge->SetActive(false);
}

void UIBeastLaneSlot::ReloadBeastStamina() {
  const BeastData& record = *UserProperty::BeastSlots[slotID];
  const float ratio = record.Stamina() / GameData::Instance().GetBeastMaxStamina(record.ID);
  StaminaGauge->SetValue(ratio);
  // Of a maximum of 200, a stamina of 195 gives 0.975 and the full color, 100 gives 0.5 and the
  // middle one, and 20 gives 0.1 and the low one.
  StaminaGaugeImg->Color = ratio > kFullStamina  ? FullStaminaColor
                           : ratio < kLowStamina ? LowStaminaColor
                                                 : MidStamiaColor;
}

void UIBeastLaneSlot::SetRole(eBeastRole role) {
  BeastRole->Color = BeastIconEdge->Require<Image>().Color = LobbyScene().RoleColorDic[role];
  // The role is the index into RoleIcons, and at() throws for one beyond its four entries.
  RoleIcon->Picture = RoleIcons.at(std::size_t(role));
}

// An empty slot stays without a role color even when all slots are told to show theirs.
void UIBeastLaneSlot::ShowBeastRoleColor() { BeastRole->Owner().SetActive(IsAssigned()); }
void UIBeastLaneSlot::HideBeastRoleColor() { BeastRole->Owner().SetActive(false); }

void UIBeastLaneSlot::RoleEmphasis() {
  // The color is set before Play, so that the new particles start with the present role's color.
  RoleEmphasisFX->FX().SetStartColor(BeastRole->Color);
  RoleEmphasisFX->Play();
}

void UIBeastLaneSlot::OnPointerDownDelegate(const PointerEvent&) {
  // Passed on before any early return, because UILane switches the hold check on just when it
  // disables the slot.
  HoldChecker->OnPointerDown();
  if (Ruler().IsOnClickBeast) return;
  if (!IsEnable()) {
    // The sticker tells a locked slot from one that is merely disabled for now; only the locked
    // one explains itself.
    if (LockSticker->Owner().ActiveSelf()) LockedIndicator->SetActive(true);
    return;
  }
  isTouchDownSlot = true;
  isOnDrag = false;
  SetOver(true);
}

void UIBeastLaneSlot::OnPointerEnterDelegate(const PointerEvent&) {
  HoldChecker->OnPointerEnter();
  if (IsEnable()) SetOver(true);
}

void UIBeastLaneSlot::OnPointerExitDelegate(const PointerEvent&) {
  HoldChecker->OnPointerLeave();
  SetOver(false);
}

void UIBeastLaneSlot::OnPointerBeginDragDelegate(const PointerEvent&) {
  // A drag counts only if this slot accepted the press and has a beast to move.
  if (!isTouchDownSlot || !IsAssigned()) return;
  isOnDrag = true;
  // Ends the hold check, so that a drag does not also count as a hold.
  HoldChecker->OnPointerLeave();
  StartRoutine(DragIcon());
}

void UIBeastLaneSlot::OnPointerUpDelegate(const PointerEvent&) {
  HoldChecker->OnPointerLeave();
  // A press that picked up a beast standing in front of this slot also ends here, and is not the slot's.
  if (!std::exchange(isTouchDownSlot, false)) return;
  isOnDrag = false;
  // Released over its own slot, the beast stays. Anywhere else UILane decides between a swap and
  // an ejection.
  if (IsEnable() && IsAssigned() && !IsOverSlot) Ruler().BattleSlot->CheckSlotTouchEndState(*this);
  SetOver(false);
}

Routine UIBeastLaneSlot::DragIcon() {
  // A copy follows the pointer, so the slot's own icon stays in place until the release settles
  // the outcome.
  const Ref<Node> icon = &BeastIconRenderer->Owner().Clone(&Owner());
  icon->Require<Image>().Color = kDraggedIconTint;
  icon->SetLocalScale(kDraggedIconScale);
  // A canvas of its own lets the copy sort above the neighboring slots.
  auto& overOtherSlots = icon->Add<Canvas>();
  overOtherSlots.Sorting = SortLayer::UI;
  overOtherSlots.Order = kDraggedIconOrder;
  GameHost::Bind()->RequestNoTouchGuide(eNoTouchRequestor::SpiritIcon);

  while (isOnDrag) {
    const Vec2 pointer = LobbyPointer();
    // The height is capped: with a limit of 3, a pointer at y = 5 leaves the icon at 3. Sideways
    // it moves freely.
    icon->SetPosition({pointer.x, std::min(pointer.y, LobbyScene().SpiritIconRenderLimitY()), Owner().Position().z});
    co_await NextFrame();
  }
  icon->Destroy();
}

// A wash of light rises through the slot, twice.
Routine UIBeastLaneSlot::SweepEntry() {
  const Ref<Image> wash = &BeastEnterIndicator->Fill->Require<Image>();
  BeastEnterIndicator->Owner().SetActive(true);
  // Four passes make two washes. Even passes grow from the bottom, odd ones shrink towards the
  // top, so the light seems to move upwards throughout. At 4.5 fills a second a pass takes about
  // 0.22 seconds.
  for (int pass = 0; pass < 2 * kSweepCount; ++pass) {
    const bool growing = pass % 2 == 0;
    wash->Fill = growing ? Image::Filling::FromBottom : Image::Filling::FromTop;
    for (float done = 0; done < 1;) {
      BeastEnterIndicator->SetValue(growing ? done : 1 - done);
      co_await NextFrame();
      // While the game is paused the sweep stands still at its present height.
      if (!IsGamePaused()) done += kSweepSpeed * Time::RealDelta();
    }
    if (growing) co_await WaitReal(0.1);
  }
  BeastEnterIndicator->Owner().SetActive(false);
}

void UIBeastLaneSlot::Declare(Fields& fields) {
  UIEventTrigger::Declare(fields);
  FIELDS(Slot, ScreenMask, BeastRole, RoleIcon, RoleIcons, StaminaGauge, StaminaGaugeImg, BeastIconRenderer);
  FIELDS(BeastParent, AlertMask, ActiveFXObj, BeastIconEdge, BeastEnterIndicator, RoleEmphasisFX, HoldChecker);
  FIELDS(LockSticker, LockStickerText, LockedIndicator);
  FIELDS(FullStaminaColor, MidStamiaColor, LowStaminaColor, DisabledMaskColor);
}

}  // namespace skarn
