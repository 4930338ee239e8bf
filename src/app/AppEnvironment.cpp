/*
 * Checks the clock and the network and warns with a popup when one of them fails. A failed check
 * returns false at once, without waiting for the answer. The player's choice arrives later through
 * the popup's actions, which set TimeErrorCode or start a retry.
 */
#include "app/App.h"
#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/system/Application.h"

namespace skarn {

namespace {

constexpr int kWarningText = 72000100, kClockText = 72000101, kNetworkText = 72000102;
constexpr int kIgnoreText = 72000103, kRetryText = 72000104, kQuitText = 99000000;

// The back key shares the action of the ignore button, so closing the popup that way counts as
// ignoring it. The left button is off unless the caller turns it on.
UIWindowInfo Warning(int contentID, const Action& ignore) {
  return {.Title = Localize::Word(kWarningText),
          .Content = Localize::Word(contentID),
          .RBttnText = Localize::Word(kIgnoreText),
          .LBActive = false,
          .RBttnAction = ignore,
          .BackAction = ignore};
}

}  // namespace

void App::CheckEnvironment() {
  CheckTime();
  CheckNetwork();
}

// The last save must not lie in the future: saved at 12:00, a clock showing 11:59 fails and 12:00
// passes.
bool App::IsSafeTime() const { return UserProperty::LastSavedTime <= CurrentTime(); }

bool App::CheckTime() {
  if (IsSafeTime()) {
    TimeErrorCode = eErrorTime::Passed;
    return true;
  }
  UIWindowInfo popup = Warning(kClockText, [this] { TimeErrorCode = eErrorTime::Ignored; });
  // The quit button is offered on Android only.
  popup.LBActive = PhoneInfo::IsAndroid();
  popup.LBttnText = Localize::Word(kQuitText);
  popup.LBttnAction = Application::Quit;
  UI->ShowPopupWindow(popup);
  return false;
}

bool App::CheckNetwork() {
  // The retry runs this same check, so the popup returns for as long as the network is missing.
  return CheckNetwork([this] { retryUnderBlocker([this] { CheckNetwork(); }); });
}

bool App::CheckNetwork(const Action& onRetry) {
  if (PhoneInfo::IsEnableNetwork()) return true;
  ShowNetworkWarning(onRetry);
  return false;
}

void App::ShowNetworkWarning(const Action& onRetry) {
  UIWindowInfo popup = Warning(kNetworkText, [this] { TimeErrorCode = eErrorTime::Ignored; });
  popup.WidthSize = 155;
  popup.MBActive = true;
  popup.MBttnText = Localize::Word(kRetryText);
  popup.MBttnAction = onRetry;
  UI->ShowPopupWindow(popup);
}

}  // namespace skarn
