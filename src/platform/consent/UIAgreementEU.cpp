/*
 * Moves the consent window between its question, the quit alert and the final notice, with a state
 * that tells which of them the back key acts on. Each fade first sets the state to Fading, and its
 * end sets the next one. At start-up the Escape key is polled each frame; from the options the
 * entries on the application's back key stack do that work. Agreeing stores the consent and
 * destroys the window, while refusing leads to a notice whose button quits.
 */
#include "platform/consent/UIAgreementEU.h"

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "app/ui/UIService.h"
#include "data/Settings.h"
#include "data/device/PhoneInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace skarn {

namespace {

UIService& UI() { return *App::Instance().UI; }

}  // namespace

REGISTER_COMPONENT(UIAgreementEU);

void UIAgreementEU::Declare(Fields& fields) {
  FIELDS(Agree, Disagree, Close, LearnMore, Scaler, AgreeWindowObj, QuitAlertWindowObj, QuitFinalWindowObj);
  FIELDS(QuitLearnMore, QuitYes, QuitNo, QuitConfirm);
}

// The start-up window is recognised by its parent node, which bears the scene's name.
bool UIAgreementEU::IsFirstWindow() const { return Owner().Parent() && Owner().Parent()->Name() == App::sceneName; }

void UIAgreementEU::SendToLearnMore() { Application::OpenLink(Settings::Text("links.learnMore")); }

void UIAgreementEU::OnCreate() {
  Scaler->Match = PhoneInfo::ScreenMatchValue();
  Scaler->SetCamera(App::Instance().LobbyCamera);
  Agree->OnClick.Add([this] { agree(); });
  Disagree->OnClick.Add([this] { showQuitAlert(); });
  Close->OnClick.Add([this] { showQuitAlert(); });
  LearnMore->OnClick.Add(SendToLearnMore);
  QuitLearnMore->OnClick.Add(SendToLearnMore);
  QuitYes->OnClick.Add([this] { refuse(); });
  QuitNo->OnClick.Add([this] { closeQuitAlert(); });
  QuitConfirm->OnClick.Add(Application::Quit);
}

void UIAgreementEU::OnEnable() {
  // Keeps OnFrame() from acting on Escape until the fade is over.
  state = State::Fading;
  PlayUISound("Lobby_WindowOpen");
  QuitAlertWindowObj->SetActive(false);
  QuitFinalWindowObj->SetActive(false);
  UI().StartFadeIn(*AgreeWindowObj, [this] {
    state = State::Asking;
    windowEntry = App::Instance().BackKeyExecute.Push(WhileAlive(this, [this] { CloseAgreeWindow(); }));
  });
}

void UIAgreementEU::OnStart() { Close->Owner().SetActive(IsFirstWindow()); }

void UIAgreementEU::OnDisable() {
  for (Node* panel : {AgreeWindowObj.Get(), QuitAlertWindowObj.Get(), QuitFinalWindowObj.Get()}) {
    // On teardown a panel may be gone before this component, hence the check.
    if (panel) panel->SetActive(false);
  }
  // The application can be gone too when the game shuts down, and everything below needs it.
  if (!App::Exists()) return;
  removeBackEntries();
  // The counter raised by refuse() is not lowered there, so it is cleared here.
  App::Instance().RequestWaitBackkey = 0;
}

// During the start-up the application does not serve the back key yet.
void UIAgreementEU::OnFrame() {
  if (!IsFirstWindow() || !Input::KeyPressed(Key::Escape)) return;
  if (state == State::Asking) {
    showQuitAlert();
  } else if (state == State::Alerting) {
    closeQuitAlert();
  }
}

void UIAgreementEU::removeBackEntries() {
  // May run twice in one closing, from CloseAgreeWindow() and again from OnDisable(), and with
  // entries that are still 0 because they were not pushed.
  App::Instance().BackKeyExecute.Remove(windowEntry);
  App::Instance().BackKeyExecute.Remove(alertEntry);
}

void UIAgreementEU::agree() {
  PlayUISound("Lobby_TurnOn");
  App::Instance().IsAgreedEU = true;
  // The consent is set both on the running application and through PhoneInfo, and refuse()
  // withdraws only the latter.
  PhoneInfo::SetEUAgreementAccepted(true);
  CloseAgreeWindow();
}

void UIAgreementEU::CloseAgreeWindow() {
  state = State::Fading;
  PlayUISound("Lobby_WindowClose");
  // Done before the fade, so that the back key cannot start a second closing while the first one
  // runs.
  removeBackEntries();
  UI().StartFadeOut(*AgreeWindowObj, [this] {
    Owner().SetActive(false);
    Owner().Destroy();
  });
}

void UIAgreementEU::showQuitAlert() {
  state = State::Fading;
  PlayUISound("Lobby_TurnOff");
  PlayUISound("Lobby_WindowOpen");
  QuitAlertWindowObj->SetActive(true);
  UI().StartFadeIn(*QuitAlertWindowObj, [this] {
    state = State::Alerting;
    // At start-up OnFrame() handles Escape for the alert, so an entry as well would give it two
    // handlers.
    if (IsFirstWindow()) return;
    alertEntry = App::Instance().BackKeyExecute.Push(WhileAlive(this, [this] { closeQuitAlert(); }));
  });
}

// From the options, backing out of the alert closes the whole window.
void UIAgreementEU::closeQuitAlert() {
  state = State::Fading;
  if (!IsFirstWindow()) {
    PlayUISound("Lobby_WindowClose");
    removeBackEntries();
  }
  UI().StartFadeOut(*QuitAlertWindowObj, [this] {
    state = State::Asking;
    // Hiding the owner instead of destroying it leaves the window ready to be enabled again, when
    // OnEnable() starts it afresh.
    if (!IsFirstWindow()) Owner().SetActive(false);
  });
}

void UIAgreementEU::refuse() {
  App& app = App::Instance();
  PlayUISound("Lobby_WindowOpen");
  ++app.RequestWaitBackkey;
  // OnFrame() has no branch for this state, so Escape can no longer take the player back.
  state = State::Refused;
  app.RequestPauseGame();
  PhoneInfo::SetEUAgreementAccepted(false);
  app.Sound->Bgm.Pause(0);
  UI().StartFadeIn(*QuitFinalWindowObj);
}

}  // namespace skarn
