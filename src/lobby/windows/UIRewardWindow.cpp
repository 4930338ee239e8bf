#include "lobby/windows/UIRewardWindow.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"

namespace skarn {

namespace {

// A level-up comes from a tap on an upgrade row, and the player's next tap, aimed at the row below, lands on the
// dimmer about when the fade ends. Closing the window on it would hide the window unseen and lose that purchase.
constexpr double kDimmerDeafSeconds = 0.6;

}  // namespace

void UIRewardWindow::Initialize() {
  isInitialized = true;
  UIFX = &CloneOf(*UIFX, FXParent);
  Okay->OnClick.Add([this] { Close(); });
  Background->OnClick.Add([this] {
    if (Time::RealNow() >= readySince + kDimmerDeafSeconds) Close();
  });
  EnableButtons(false);
}

void UIRewardWindow::Open(std::string_view sound) {
  if (!isInitialized) Initialize();
  Ruler().HoldBeastTouch(this);
  isOpen = true;
  backKeyEntry = App::Instance().BackKeyExecute.Push(WhileAlive(this, [this] { Close(); }));
  PlayUISound(sound);
}

void UIRewardWindow::FadeIn(Action afterFadeIn) {
  Owner().SetActive(true);
  App::Instance().UI->StartFadeIn(Owner(), [this, afterFadeIn] {
    afterFadeIn();
    EnableButtons(true);
    readySince = Time::RealNow();
  });
}

void UIRewardWindow::Close() {
  App::Instance().BackKeyExecute.Remove(backKeyEntry);
  isOpen = false;
  Owner().SetActive(false);
  EnableButtons(false);
  Ruler().ReleaseBeastTouch(this);
  OnClosed();
}

void UIRewardWindow::EnableButtons(bool value) {
  Background->SetEnabled(value);
  Okay->SetEnabled(value);
}

void UIRewardWindow::Declare(Fields& fields) { FIELDS(Background, Okay, FXParent, UIFX); }

}  // namespace skarn
