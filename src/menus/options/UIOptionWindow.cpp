/*
 * Runs the options window: handlers store a choice in UserProperty or PhoneInfo and apply it at
 * once, and SetVisualStates paints the switches from the stored values. The first OpenWindow calls
 * Initialize, which wires the controls a single time. Closing the window, or losing focus while it
 * is open, has PhoneInfo save the configuration. After a wake-up the controls are set again from
 * UserProperty.
 */
#include "menus/options/UIOptionWindow.h"

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/gameservice/GameService.h"

namespace skarn {
namespace {

constexpr int kOnText = 82000005, kOffText = 82000006, kHighRateText = 82000007, kLowRateText = 82000008;
constexpr int kCloudNameText = 82000940, kCloudLoginText = 99003001;
constexpr int kHighFrameRate = 60, kLowFrameRate = 30;
constexpr float kConsentRowHeight = 46;

// The stored option is a flag, 1 or 0, while the engine is given the rate itself, 60 or 30.
void ApplyFrameRate(bool isHigh) {
  UserProperty::Frame = isHigh ? 1 : 0;
  Application::SetTargetFrameRate(isHigh ? kHighFrameRate : kLowFrameRate);
}

void ApplyPreventSleep(bool isOn) {
  UserProperty::PreventSleep = isOn;
  Application::SetPreventSleep(isOn);
}

void ApplyPushNotice(bool isOn) {
  UserProperty::PushNotice = isOn;
  App::Instance().UI->ShowPushConsentResult();
}

// Makes a new copy at every call. It hangs under the lobby's node and not under this window's
// panel, so hiding the panel leaves it visible. It is returned active, which HideUnder relies on
// to start waiting.
Node& ShowConsentWindow() {
  Node& window = App::Instance().UIElements->AgreementEU->Clone(&LobbyScene().Owner());
  window.SetLocalScale(1);
  window.SetLocalPosition({});
  window.SetActive(true);
  return window;
}

}  // namespace

// The consent window is about as large as this one, so the two titles and frames would show one behind the other.
Routine UIOptionWindow::HideUnder(Ref<Node> consent) {
  // Hides the panel and not the window's own node. IsOpen looks at that node, so it stays true and
  // the options are still saved if the game loses focus meanwhile. The wait ends when the consent
  // node is either deactivated or destroyed.
  WindowRect->SetActive(false);
  while (consent && consent->IsActive()) co_await NextFrame();
  WindowRect->SetActive(true);
}

REGISTER_COMPONENT(UIOptionWindow);

void UIOptionWindow::Declare(Fields& fields) {
  UIMenuWindow::Declare(fields);
  FIELDS(WindowRect, Close, ColorEnable, ColorDisable, BGM, SFX, ChangeLangLeft, ChangeLangRight, LangText);
  FIELDS(FrameLeft, FrameRight, FrameText, PreventSleepLeft, PreventSleepRight, PreventSleepText);
  FIELDS(PushNoticeLeft, PushNoticeRight, PushNoticeText);
  FIELDS(AllowHapticLeft, AllowHapticRight, AllowHapticText, AllowHapticObj, AgreementEU);
  FIELDS(CloudName, CloudUpload, CloudDownload, CloudUploadEnableColor, CloudDownloadEnableColor);
  FIELDS(CloudLoginMask, CloudLoginMaskText);
}

void UIOptionWindow::OpenWindow() {
  if (!isInitialized) Initialize();
  // If the window was closed while HideUnder was still waiting, the panel could have been left
  // hidden.
  WindowRect->SetActive(true);
  LangText->Text = App::LanguageWord()[PhoneInfo::Language()];
  SetVisualStates();
  Present({});
}

// Saves before the base class closes the window. The cloud buttons come through here as well, so
// the options are written before a cloud popup opens.
void UIOptionWindow::closeWindow() {
  PhoneInfo::SetCurrentConfigData();
  UIMenuWindow::closeWindow();
}

bool UIOptionWindow::IsOpen() const { return isInitialized && Owner().IsActive(); }

void UIOptionWindow::OnApplicationFocusOut() {
  if (IsOpen()) PhoneInfo::SetCurrentConfigData();
}

// The file holds what the window wrote on leaving, unless that write failed or the file was changed meanwhile: either
// way the window shows what the game now runs at.
void UIOptionWindow::OnApplicationWakeUp() {
  if (!IsOpen()) return;
  BGM->SetValue(static_cast<float>(UserProperty::BGM));
  SFX->SetValue(static_cast<float>(UserProperty::SFX));
  SetVisualStates();
}

// Must run once per window: a second run would double the handlers and, where consent is needed,
// make the panel another 46 taller.
void UIOptionWindow::Initialize() {
  CloudName->ChangeStringID(kCloudNameText);
  CloudLoginMaskText->ChangeStringID(kCloudLoginText);
  WireClosing(*Close);
  wireVolumes();

  ChangeLangLeft->OnClick.Add([this] { stepLanguage(-1); });
  ChangeLangRight->OnClick.Add([this] { stepLanguage(1); });
  wireSwitch(*FrameLeft, *FrameRight, ApplyFrameRate);
  wireSwitch(*PreventSleepLeft, *PreventSleepRight, ApplyPreventSleep);
  wireSwitch(*PushNoticeLeft, *PushNoticeRight, ApplyPushNotice);
  AllowHapticObj->SetActive(false);

  CloudUpload->OnClick.Add([this] {
    closeWindow();
    CloudPopup.ShowPopupFirstCloudUpload();
  });
  CloudDownload->OnClick.Add([this] {
    closeWindow();
    CloudPopup.ShowPopupFirstCloudDownload();
  });

  const bool needsConsent = PhoneInfo::IsEUCountry();
  AgreementEU->Owner().SetActive(needsConsent);
  // What follows is for countries that need consent. Setup meant for all players has to go above
  // this return.
  if (!needsConsent) return;
  AgreementEU->OnClick.Add([this] { StartRoutine(HideUnder(&ShowConsentWindow())); });
  WindowRect->SetSizeDelta(WindowRect->SizeDelta() + Vec2(0, kConsentRowHeight));
}

// The sliders get their starting values before their handlers are attached, so filling them in
// cannot write the options back or play the effects' sound.
void UIOptionWindow::wireVolumes() {
  BGM->SetValue(static_cast<float>(UserProperty::BGM));
  BGM->OnChange.Add([](float value) {
    UserProperty::BGM = RoundToInt(value);
    App::Instance().Sound->Bgm.SetVolumn(UserProperty::BGM);
  });
  SFX->SetValue(static_cast<float>(UserProperty::SFX));
  SFX->OnChange.Add([](float value) {
    UserProperty::SFX = RoundToInt(value);
    App::Instance().Sound->Fx.SetVolumn(UserProperty::SFX);
    PlayUISound("Lobby_TurnOn");
  });
}

// Wires the left button to apply(false) and the right one to apply(true). The value must be stored
// by `apply` before SetVisualStates runs, since that paints from UserProperty and not from the
// button pressed.
void UIOptionWindow::wireSwitch(Button& left, Button& right, void (*apply)(bool isOn)) {
  for (const bool isOn : {false, true}) {
    (isOn ? right : left).OnClick.Add([this, apply, isOn] {
      apply(isOn);
      PlayUISound(isOn ? "Lobby_TurnOn" : "Lobby_TurnOff");
      SetVisualStates();
    });
  }
}

void UIOptionWindow::stepLanguage(int step) {
  const int count = App::LanguageWord().Count();
  // Adding count keeps the sum from going negative, as % would then give a negative result. With 5
  // languages, a step left from 0 gives (0 - 1 + 5) % 5 = 4, and a step right from 4 gives (4 + 1
  // + 5) % 5 = 0. This needs eLang values that run from 0 to count - 1 without gaps.
  changeLang(static_cast<eLang>((static_cast<int>(PhoneInfo::Language()) + step + count) % count));
}

void UIOptionWindow::changeLang(eLang lang) {
  PhoneInfo::SetLanguage(lang);
  LangText->Text = App::LanguageWord()[lang];
  PlayUISound("Lobby_TurnOn");
  App::Instance().ChangeLanguage(lang);
}

// Changes no option, so it can be called whenever the stored values may have moved. The language
// arrows stay usable throughout because stepLanguage wraps round at both ends.
void UIOptionWindow::SetVisualStates() {
  showUsable(*ChangeLangLeft, true, ColorEnable);
  showUsable(*ChangeLangRight, true, ColorEnable);

  // The usable button is the one that would change the setting. With Frame at 1, the left button
  // is lit, the right one is greyed and the text is the high rate's.
  const auto showSwitch = [this](Button& left, Button& right, UIStringController& text, bool isOn, int onText = kOnText,
                                 int offText = kOffText) {
    showUsable(left, isOn, ColorEnable);
    showUsable(right, !isOn, ColorEnable);
    text.ChangeStringID(isOn ? onText : offText);
  };
  showSwitch(*FrameLeft, *FrameRight, *FrameText, UserProperty::Frame == 1, kHighRateText, kLowRateText);
  showSwitch(*PreventSleepLeft, *PreventSleepRight, *PreventSleepText, UserProperty::PreventSleep);
  showSwitch(*PushNoticeLeft, *PushNoticeRight, *PushNoticeText, UserProperty::PushNotice);
  showSwitch(*AllowHapticLeft, *AllowHapticRight, *AllowHapticText, UserProperty::AllowHaptic);

  // Read at this moment and not watched: a connection gained or lost while the window is open
  // shows at the next switch, wake-up or opening.
  const bool hasCloud = PhoneInfo::IsEnableNetwork() && App::Instance().GameService->IsConnect();
  showUsable(*CloudUpload, hasCloud, CloudUploadEnableColor);
  showUsable(*CloudDownload, hasCloud, CloudDownloadEnableColor);
  CloudLoginMask->SetActive(!hasCloud);
}

// Sets the button's colour together with its Interactable flag, so the two cannot disagree. The
// disabled colour is shared by all the buttons, while the caller picks the enabled one.
void UIOptionWindow::showUsable(Button& button, bool isUsable, Rgba color) const {
  button.Interactable = isUsable;
  button.Face()->Color = isUsable ? color : ColorDisable;
}

}  // namespace skarn
