/*
 * Runs the popup queue and passes calls for toasts, blocker and mask on to their components. The
 * front of the queue is the current popup and stays there until its action has run. The buttons,
 * wired once in Initialize, and the back key all end in answerPopup, which closes that popup and
 * shows the next. A popupBackEntry of 0 means that no popup is open to an answer.
 */
#include "app/ui/UIService.h"

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIBlocker.h"
#include "app/ui/UIPopMsg.h"
#include "app/ui/UISplash.h"
#include "app/ui/UIWindowElement.h"
#include "battle/GameHost.h"
#include "data/device/PhoneInfo.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "lobby/LobbyRuler.h"

namespace skarn {

REGISTER_COMPONENT(UIService);

void UIService::Declare(Fields& fields) { FIELDS(Splash, PopMsg, PopupWindow, Blocker, ScreenMask); }

void UIService::Initialize() {
  PopMsg->Initialize();
  Splash->Initialize();
  // The member pointer lets a button look up its action in whichever popup is in front when it is
  // clicked. A click with no popup, or with no action for that button, does nothing.
  const auto wire = [this](Button& button, Action UIWindowInfo::*action) {
    button.OnClick.Add([this, action] {
      if (ShownPopup() && ShownPopup()->*action) answerPopup(ShownPopup()->*action);
    });
  };
  wire(*PopupWindow->LButton, &UIWindowInfo::LBttnAction);
  wire(*PopupWindow->MButton, &UIWindowInfo::MBttnAction);
  wire(*PopupWindow->RButton, &UIWindowInfo::RBttnAction);
}

void UIService::ShowPopupWindow(UIWindowInfo popupInfo) {
  popupWindowQueue.push_back(std::move(popupInfo));
  // While an action runs, its own popup is still in the queue, so one that it asks for makes the
  // size at least 2 and is left to answerPopup.
  if (popupWindowQueue.size() == 1) showFrontPopup();
}

const UIWindowInfo* UIService::ShownPopup() const {
  return popupWindowQueue.empty() ? nullptr : &popupWindowQueue.front();
}

void UIService::showFrontPopup() {
  PopupWindow->SetText(popupWindowQueue.front());
  popupBackEntry = App::Instance().BackKeyExecute.Push([this] {
    PlayUISound("Lobby_MenuClick");
    answerPopup(popupWindowQueue.front().BackAction);
  });
  if (!popupsHeld) PlayUISound("Lobby_WindowOpen");
  // The hold works on the parent and the popup on its own node, so one that opens while held is
  // ready but unseen until the release.
  PopupWindow->Owner().Parent()->SetActive(!popupsHeld);
  PopupWindow->Owner().SetActive(true);
  GameHost::LobbyRuler().HoldBeastTouch(this);
}

void UIService::HoldPopups(bool isHeld) {
  // Stores the new state and compares the old one, so a repeated call changes nothing and plays no
  // second sound.
  if (std::exchange(popupsHeld, isHeld) == isHeld) return;
  PopupWindow->Owner().Parent()->SetActive(!isHeld);
  Blocker->Hold(isHeld);
  if (!isHeld && ShownPopup()) PlayUISound("Lobby_WindowOpen");
}

// A popup that the action asks for waits behind this one, and shows right after it.
void UIService::answerPopup(Action action) {
  if (popupBackEntry == 0) return;  // it is being answered already
  // Zeroed before the action runs, so that an answer given from within the action stops at the
  // check above.
  App::Instance().BackKeyExecute.Remove(std::exchange(popupBackEntry, 0));
  if (action) Guarded(action);
  PopupWindow->Owner().SetActive(false);
  PlayUISound("Lobby_WindowClose");
  popupWindowQueue.pop_front();
  if (popupWindowQueue.empty()) return GameHost::LobbyRuler().ReleaseBeastTouch(this);
  showFrontPopup();
}

void UIService::CloseQuitGameWindow() {
  // Acts on the front popup only; an exit popup further back in the queue stays.
  if (ShownPopup() && ShownPopup()->IsQuitGameWindow) answerPopup(ShownPopup()->RBttnAction);
}

void UIService::ShowSplash(const std::string& spText, Sprite icon) { Splash->ShowSplash(spText, icon); }

// The blocker stops widgets only: a finger would still reach the lobby's beasts through it.
void UIService::CallBlocker(bool useIndicator) {
  Blocker->ShowBlocker(useIndicator);
  GameHost::LobbyRuler().HoldBeastTouch(Blocker.Get());
}

void UIService::DismissBlocker() {
  Blocker->HideBlocker();
  GameHost::LobbyRuler().ReleaseBeastTouch(Blocker.Get());
}
void UIService::MakeBlackOutScreen() { ScreenMask->SetActive(true); }
void UIService::ClearBlackOutScreen() { ScreenMask->SetActive(false); }

void UIService::SetUIRatio() {
  const float match = PhoneInfo::ScreenMatchValue();
  for (Canvas* canvas : Owner().GetAllInChildren<Canvas>(Search::All)) canvas->Match = match;
  // Takes in canvases across the world but leaves out the loading curtain's, which keeps its Match
  // unless the pass above reached it.
  for (Canvas* canvas : World::FindAll<Canvas>()) {
    if (canvas != App::Instance().LoadingCurtainCanvasScaler) canvas->Match = match;
  }
}

void UIService::SetCameraFarClipCrop() { App::Instance().LobbyCamera->Far = 6; }
// Writes a fixed 50, not the distance found before the crop, so calls need not be paired.
void UIService::SetCameraFarClipRestore() { App::Instance().LobbyCamera->Far = 50; }

}  // namespace skarn
