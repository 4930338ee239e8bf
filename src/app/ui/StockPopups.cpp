/*
 * Builds the stock popups and notices and hands them to ShowPopupWindow or ShowSplash, which do
 * the queueing and the showing. The buttons carry closures that hold the caller's action by value,
 * since they run long after the Show call has returned. The one-button and rating popups raise the
 * blocker first and take it down in each of their answers. The data check popup takes the blocker
 * down before it shows, and its quit button leads to the exit popup, whose refusal leads back to
 * it.
 */
#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/Settings.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Format.h"
#include "engine/system/Application.h"

namespace skarn {

// The popups and notices that the service words itself.
namespace {

struct ExitTexts {
  std::string Title, Question, Cancel;
};

// The built-in texts serve while the text table has not been read.
ExitTexts GameExitText() {
  constexpr int kTitle = 99000000, kQuestion = 99000001, kCancel = 13;
  // The title stands for all three: when the table has it, the other two are read from the table
  // as well.
  if (App::Instance().Lang && Localize::HasWord(kTitle)) {
    return {Localize::Word(kTitle), Localize::Word(kQuestion), Localize::Word(kCancel)};
  }
  if (Localize::IsSystemKorean()) return {"게임 종료", "게임을 종료하시겠습니까?", "취소"};
  return {"Exit Game", "Do you want to exit game?", "Cancel"};
}

// These texts are literals alone, so the popup can word itself even when no text table could be
// read.
struct DataCheckTexts {
  const char *Title, *Content, *Quit, *Retry;
};
constexpr DataCheckTexts kKoreanDataCheck{
    "게임 데이터 오류", "게임 데이터에 문제가 있습니다.\n게임을 다시 설치해주세요.", "게임종료", "다시시도"};
constexpr DataCheckTexts kEnglishDataCheck{
    "Invalid Game Data", "Something wrong to load game data.\nReinstall App, please.", "Quit", "Try Again"};

constexpr int kRateTitleText = 99000100, kRateContentText = 99000101;
constexpr int kRateLaterText = 99000110, kRateNeverText = 99000111, kRateNowText = 99000112;

}  // namespace

void UIService::ShowGameExitWindow(Action backAction) {
  const ExitTexts texts = GameExitText();
  // Declining by the right button or by the back key is one action. CloseQuitGameWindow answers
  // through the right button, so it runs backAction too.
  const Action cancel = [backAction] { Call(backAction); };
  ShowPopupWindow({.IsQuitGameWindow = true,
                   .HeightSize = 95,
                   .Title = texts.Title,
                   .Content = texts.Question,
                   .LBttnText = texts.Title,
                   .RBttnText = texts.Cancel,
                   .LBttnAction = Application::Quit,
                   .RBttnAction = cancel,
                   .BackAction = cancel});
}

void UIService::ShowOneButtonPopup(std::string title, std::string content, std::string button, Action onClose,
                                   bool isShowButtonOnlyForAndroid, int width, int height) {
  CallBlocker(false);
  // The blocker comes down before onClose runs, so an onClose that raises it again keeps it up.
  const Action close = [this, onClose] {
    DismissBlocker();
    Call(onClose);
  };
  // The button's text is copied, not moved like the others, because LBActive reads it afterwards.
  // With no text and no flag the button is off, and the back key still closes the popup through
  // the same action.
  ShowPopupWindow({.WidthSize = width,
                   .HeightSize = height,
                   .Title = std::move(title),
                   .Content = std::move(content),
                   .LBttnText = button,
                   .LBActive = isShowButtonOnlyForAndroid || !button.empty(),
                   .RBActive = false,
                   .LBttnAction = close,
                   .BackAction = close});
}

void UIService::ShowRatePopup() {
  if (UserProperty::DidRating) return;
  CallBlocker(false);
  // Leaves DidRating alone, so the next call asks again; the other two buttons set it, and later
  // calls then return at once.
  const Action later = [this] { DismissBlocker(); };
  const Action never = [this] {
    UserProperty::DidRating = true;
    PhoneInfo::SetCurrentConfigData();
    DismissBlocker();
  };
  // Runs never first, so the flag is set and the blocker is down before the link leads out of the
  // app.
  const Action rate = [never] {
    never();
    Application::OpenLink("market://details?id=" + Settings::Text("links.packageId"));
  };
  ShowPopupWindow({.HeightSize = 90,
                   .Title = Localize::Word(kRateTitleText),
                   .Content = Localize::Word(kRateContentText),
                   .LBttnText = Localize::Word(kRateLaterText),
                   .MBttnText = Localize::Word(kRateNeverText),
                   .RBttnText = Localize::Word(kRateNowText),
                   .MBActive = true,
                   .UseMargin = true,
                   .LBttnAction = later,
                   .MBttnAction = never,
                   .RBttnAction = rate,
                   .BackAction = later});
}

void UIService::ShowCheckDataPopup(Action onRetry) {
  // Blockers do not nest, so this one call ends it however often it was raised.
  DismissBlocker();
  const DataCheckTexts& texts = Localize::IsSystemKorean() ? kKoreanDataCheck : kEnglishDataCheck;
  // An answered popup leaves the queue, so refusing to exit has to ask for this one anew, with
  // onRetry carried along in the capture.
  const Action quit = [this, onRetry] { ShowGameExitWindow([this, onRetry] { ShowCheckDataPopup(onRetry); }); };
  App::Instance().RequestWaitBackkey = 0;
  ShowPopupWindow({.WidthSize = 155,
                   .Title = texts.Title,
                   .Content = texts.Content,
                   .LBttnText = texts.Quit,
                   .MBttnText = texts.Retry,
                   .MBActive = true,
                   .RBActive = false,
                   .UseMargin = true,
                   .LBttnAction = quit,
                   .MBttnAction = onRetry,
                   .BackAction = quit});
}

// With forceAgree the notice says agreed whatever PushNotice holds; otherwise PushNotice decides.
// The wording is Korean, so any other language gets no notice.
void UIService::ShowPushConsentResult(bool forceAgree) {
  if (PhoneInfo::Language() != eLang::KR) return;
  const CalendarTime today = App::Instance().CurrentTime().ToLocal().Calendar();
  ShowSplash(Format("{0}년 {1}월 {2}일\n [스카른홀트] 푸시 알림 수신 동의", today.Year, today.Month, today.Day) +
             Format(" {0}되었습니다.", forceAgree || UserProperty::PushNotice ? "처리" : "거부"));
}

}  // namespace skarn
