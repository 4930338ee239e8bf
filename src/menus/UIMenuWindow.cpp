/*
 * Opens and closes a plain lobby window: Present puts it on the back key stack and fades it in,
 * and closeWindow takes both back. WireClosing has to run before either, as enableClosing reaches
 * through closer.
 */
#include "menus/UIMenuWindow.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"

namespace skarn {

void UIMenuWindow::Declare(Fields& fields) { FIELDS(Background); }

void UIMenuWindow::WireClosing(Button& button) {
  closer = &button;
  for (const auto& each : {Background, closer}) each->OnClick.Add([this] { closeWindow(); });
  enableClosing(false);
  isInitialized = true;
}

void UIMenuWindow::Present(Action afterFadeIn, bool holdsBeasts) {
  App& app = App::Instance();
  if (holdsBeasts) Ruler().HoldBeastTouch(this);
  // A window may be presented again while it is open. Its older entry is taken out first, so that
  // one window does not leave two entries on the stack.
  app.BackKeyExecute.Remove(backEntry);
  backEntry = app.BackKeyExecute.Push(WhileAlive(this, [this] { closeWindow(); }));
  PlayUISound("Lobby_WindowOpen");
  Owner().SetActive(true);
  app.UI->StartFadeIn(Owner(), [this, afterFadeIn = std::move(afterFadeIn)] {
    Call(afterFadeIn);
    enableClosing(true);
  });
}

void UIMenuWindow::closeWindow() {
  App::Instance().BackKeyExecute.Remove(backEntry);
  Owner().SetActive(false);
  PlayUISound("Lobby_MenuClick");
  PlayUISound("Lobby_WindowClose");
  enableClosing(false);
  Ruler().ReleaseBeastTouch(this);
}

void UIMenuWindow::enableClosing(bool value) { Background->Interactable = closer->Interactable = value; }

}  // namespace skarn
