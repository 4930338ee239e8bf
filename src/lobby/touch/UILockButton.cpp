/*
 * Hides a set of controls behind a cover until the account level reaches UnlockFactor. Initialize
 * either uncovers them at once or waits for the account level window to close; UnlockButton swaps
 * the cover for the controls.
 */
#include "lobby/touch/UILockButton.h"

#include "app/widgets/UIUnlockEmphasis.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/windows/UILevelAccountWindow.h"

namespace skarn {

REGISTER_COMPONENT(UILockButton);

void UILockButton::Initialize() {
  // Later calls do nothing, so the subscription below is added once at most.
  if (std::exchange(initialized, true)) return;
  if (forceUnlock || UserProperty::AccountLevel.Value() >= UnlockFactor) return UnlockButton(false);

  Owner().SetActive(true);
  if (UnlockGuide) UnlockGuide->Text = std::to_string(UnlockFactor);
  for (const auto& control : HideObjOnLock) control->SetActive(false);
  levelUps.Add(LobbyScene().AccountLevelUp->OnCloseWindow().Subscribe([this] {
    if (UserProperty::AccountLevel.Value() < UnlockFactor) return;
    UnlockButton(true);
    // Otherwise later closings of the window would play the emphasis again.
    levelUps.Clear();
  }));
}

void UILockButton::UnlockButton(bool activeEmphasis) {
  for (const auto& control : HideObjOnLock) {
    control->SetActive(true);
    if (!activeEmphasis) continue;
    // Goes under the cover's parent, because the cover itself is hidden below.
    UIUnlockEmphasis& emphasis = CloneOf(*LobbyScene().UnlockEmphasis, Owner().Parent());
    emphasis.Owner().SetPosition(Owner().Position());
    emphasis.OneTimePlay();
  }
  Owner().SetActive(false);
}

void UILockButton::Declare(Fields& fields) { FIELDS(UnlockFactor, UnlockGuide, HideObjOnLock, forceUnlock); }

}  // namespace skarn
