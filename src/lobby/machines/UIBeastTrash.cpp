/*
 * Takes a dropped beast, asks whether to throw it away, and either removes it or puts it back in
 * the lobby. RequestDeleteBeast holds the beast, keeps it in candidate and turns beast touch off;
 * the popup's answers lead to ThrowAway or Cancel. Both finish in EndRequest, which turns touch on
 * again and lets the picture shrink.
 */
#include "lobby/machines/UIBeastTrash.h"

#include "app/App.h"
#include "app/effects/FXDeactiveSelf.h"
#include "app/ui/UIService.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/machines/Swelling.h"

namespace skarn {

namespace {
constexpr int kTitleText = 93000000, kQuestionText = 93000001, kLockedQuestionText = 93000011;
constexpr int kConfirmText = 93000002, kCancelText = 13, kThrownAwayText = 93000020;
constexpr int kPopupWidth = 165, kQuestionHeight = 100, kLockedQuestionHeight = 130;
constexpr Vec2 kRestSize{33, 33}, kHoverSize{68, 68};
}  // namespace

REGISTER_COMPONENT(UIBeastTrash);

void UIBeastTrash::Declare(Fields& fields) {
  UIEventTrigger::Declare(fields);
  FIELDS(BeastParent, TrashRect, DeleteFXObj);
}

void UIBeastTrash::OnCreate() {
  UIEventTrigger::OnCreate();
  TouchOverFXObj->SetActive(false);
  DeleteFXObj->Owner().SetActive(false);
}

void UIBeastTrash::OnPointerEnterDelegate(const PointerEvent&) {
  if (!Ruler().IsOnClickBeast) return;
  IsOverSlot = true;
  ShowHover(true);
}

void UIBeastTrash::OnPointerExitDelegate(const PointerEvent&) {
  IsOverSlot = false;
  // While a question is open the picture stays swollen, even when the pointer leaves; EndRequest
  // shrinks it.
  if (!requested) ShowHover(false);
}

void UIBeastTrash::ShowHover(bool isHovered) {
  TouchOverFXObj->SetActive(isHovered);
  // Without this, a growing and a shrinking routine could pull TrashRect both ways at once.
  sizing.Stop();
  sizing = StartRoutine(isHovered ? GrowTo(TrashRect, kHoverSize) : ShrinkTo(TrashRect, kRestSize));
}

void UIBeastTrash::RequestDeleteBeast(BeastSpirit& target) {
  requested = true;
  candidate = &target;
  target.SelfData->HoldLocked();  // keeps the automation off it
  target.Owner().SetPosition(Vec3(Vec2(BeastParent->Position()), 0));
  Ruler().RequestBeastTouchDisable();

  Ask(kQuestionText, kQuestionHeight, [this] {
    // Asks for the beast's own lock, apart from the hold taken above. A locked beast needs a
    // second yes before ThrowAway runs.
    if (!candidate->SelfData->OwnLock()) return ThrowAway();
    Ask(kLockedQuestionText, kLockedQuestionHeight, [this] { ThrowAway(); });
  });
}

void UIBeastTrash::Ask(int contentID, int height, Action onConfirm) {
  UIWindowInfo popup;
  popup.WidthSize = kPopupWidth;
  popup.HeightSize = height;
  popup.Title = Localize::Word(kTitleText);
  popup.Content = Localize::Word(contentID);
  popup.LBttnText = Localize::Word(kConfirmText);
  popup.RBttnText = Localize::Word(kCancelText);
  popup.LBttnAction = WhileAlive(this, std::move(onConfirm));
  // The back key and the right button share Cancel, so leaving the question either way gives the
  // hold back and turns touch on.
  popup.RBttnAction = popup.BackAction = WhileAlive(this, [this] { Cancel(); });
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

void UIBeastTrash::ThrowAway() {
  // The beast is gone after this call, so nothing below may use candidate; EndRequest does not.
  Ruler().RemoveBeastBaby(*candidate);
  DeleteFXObj->Play();
  PlayUISound("Lobby_EquipTrash");
  EndRequest();
  App::Instance().UI->ShowSplash(Localize::Word(kThrownAwayText));
}

void UIBeastTrash::Cancel() {
  // Undoes the HoldLocked of RequestDeleteBeast; without it the automation would go on leaving the
  // beast alone.
  candidate->SelfData->ReleaseHold();
  candidate->DropOnLobby();
  EndRequest();
}

void UIBeastTrash::EndRequest() {
  requested = false;
  ShowHover(false);
  Ruler().RequestBeastTouchEnable();
}

}  // namespace skarn
