/*
 * Runs the microwave's button as a small state machine. CheckState derives the state from the
 * saved cook flag, the cooldown and the contents of the slots, and ReloadInfo redraws the button
 * from it. While a cook runs, CookTimer refreshes the time, price and progress until the cooldown
 * ends, then reloads. Presses and popup answers call CheckState again before they act, since the
 * state may have moved on in the meantime.
 */
#include "lobby/equipment/UIEquipMicrowaveButton.h"

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {
namespace {

using enum UIEquipMicrowaveButton::MachineState;

constexpr int kOkText = 10, kYesText = 11, kNoText = 12, kCancelText = 13;
constexpr int kCookText = 1901100, kTakeOutText = 1901101, kNeedTwoText = 1901103, kStartedText = 1901104;
constexpr int kStartQuestionText = 1901105, kLevelWarningText = 1901106, kStartText = 1901107;
constexpr int kQuickTitle = 1901110, kQuickQuestionText = 1901111, kDoneText = 1901112, kCandyShortText = 1901114;
constexpr int kStopText = 1901120, kStopQuestionText = 1901121, kStoppedText = 1901122;

constexpr double kRefreshSeconds = 0.5;
constexpr Rgba kUnableColor{0.5f, 0.5f, 0.5f, 1};

void Toast(int textID) { App::Instance().UI->ShowSplash(Localize::Word(textID)); }

bool ArePlatesFilled() {
  return UIEquip::GetItemInSlot(EquipPlace::kPlateA) && UIEquip::GetItemInSlot(EquipPlace::kPlateB);
}

bool IsTimeLeft() { return UserProperty::IsUnderCoolTime(eCoolTime::EquipCook); }

}  // namespace

REGISTER_COMPONENT(UIEquipMicrowaveButton);

void UIEquipMicrowaveButton::Declare(Fields& fields) {
  FIELDS(Button, ColorReady, ColorHide, StateText, TimeText, Process, Cost, CostObj);
  FIELDS(CloseMask, DoingMask, FinishedMask);
}

void UIEquipMicrowaveButton::Initialize(UIEquip& page) {
  EquipMaster = &page;
  Button->OnClick.Add([this] { OnPress(); });
  ReloadInfo();
}

// A running cooldown means Cooking; a started cook whose cooldown is over is completed on the
// spot. Otherwise the cooked slot decides between Finished and Ready.
void UIEquipMicrowaveButton::CheckState() {
  // A plate slot can ask for a reload before Initialize has supplied the page.
  if (!EquipMaster) {
    CurrentState = UnableCook;
    return;
  }
  const bool isStarted = isCooking || UserProperty::IsStartCook;
  if ((isStarted || IsTimeLeft()) && !ArePlatesFilled()) {
    SetCancelCoolTime();  // a damaged save: there is nothing to cook
  } else if (IsTimeLeft()) {
    CurrentState = Cooking;
    return;
  } else if (isStarted) {
    return cookComplete();
  }
  CurrentState = UIEquip::GetItemInSlot(EquipPlace::kCooked) ? Finished : Ready;
}

void UIEquipMicrowaveButton::ReloadInfo() {
  // This may complete a cook, which runs ReloadInfo again from within. The state is read only
  // afterwards, so the outer pass draws the same result.
  CheckState();
  const bool cooks = CurrentState == Cooking, isDone = CurrentState == Finished;
  Button->Face()->Color = cooks ? ColorHide : CurrentState == UnableCook ? kUnableColor : ColorReady;
  TimeText->Owner().SetActive(cooks);
  CostObj->SetActive(cooks);
  StateText->Owner().SetActive(!cooks);
  CloseMask->SetActive(cooks || isDone);
  DoingMask->SetActive(cooks);
  FinishedMask->SetActive(isDone);
  if (!cooks) {
    Process->SetValue(isDone ? 1 : 0);
    StateText->ChangeStringID(isDone ? kTakeOutText : kCookText);
  } else if (!std::exchange(isCooking, true)) {
    // The test above raises isCooking as it reads it, so repeated reloads start a single timer.
    // After a restart the flag is down again, and a cook still under way gets its timer here.
    cookCancel = StartFreeRoutine(CookTimer());
  }
}

Routine UIEquipMicrowaveButton::CookTimer() {
  do {
    Refresh();
    while (IsGamePaused()) co_await NextFrame();
    co_await WaitReal(kRefreshSeconds);
  } while (IsTimeLeft());
  // Can end up in SetCancelCoolTime, which stops this very routine, so it has to stay the last
  // step.
  ReloadInfo();
}

// Also sets the QuickCost that the hurry popup shows and FinishNow charges, so the price is as old
// as the last tick.
void UIEquipMicrowaveButton::Refresh() {
  const TimeSpan remaining = UserProperty::GetRemainCoolTime(eCoolTime::EquipCook);
  const double total = UserProperty::EquipLastCookTotalTime;
  TimeText->Text = Localize::TimeSecToHHMMSS(remaining.TotalSeconds());
  QuickCost = GameData::GetCandyForCookTime(remaining);
  Cost->Text = std::to_string(QuickCost);
  // With a total of 600 seconds and 150 left, the bar stands at 0.75. A total of zero leaves it
  // empty and avoids the division.
  Process->SetValue(total > 0 ? float(1 - remaining.TotalSeconds() / total) : 0);
}

void UIEquipMicrowaveButton::OnPress() {
  CheckState();
  if (CurrentState == Finished) {
    EquipMaster->PickOutCookedItem(UIEquip::GetItemInSlot(EquipPlace::kCooked));
    ReloadInfo();
  } else if (CurrentState == Cooking) {
    ShowQuickCookPopup();
  } else if (CurrentState == Ready && IsEnableCookItems()) {
    ShowStartPopup();
  }
}

bool UIEquipMicrowaveButton::IsEnableCookItems() const {
  if (!ArePlatesFilled()) Toast(kNeedTwoText);
  return ArePlatesFilled();
}

// Reads both plates without a check, so they must be filled; OnPress makes sure of it through
// IsEnableCookItems.
bool UIEquipMicrowaveButton::IsOverMaxLevelCookItems() const {
  return UIEquip::GetItemInSlot(EquipPlace::kPlateA)->Level + UIEquip::GetItemInSlot(EquipPlace::kPlateB)->Level >
         Tuning::EquipItemMaxLevel;
}

void UIEquipMicrowaveButton::ShowStartPopup() {
  UIWindowInfo popup;
  popup.HeightSize = 95;
  popup.Title = Localize::Word(kCookText);
  popup.Content = Localize::Word(kStartQuestionText);
  // The sum of levels only triggers a warning and a taller popup; the cook can still be started.
  if (IsOverMaxLevelCookItems()) {
    constexpr int kMax = Tuning::EquipItemMaxLevel;
    popup.Content = Format("{0}\n{1}", Format(Localize::Word(kLevelWarningText), kMax, kMax), popup.Content);
    popup.HeightSize = 140;
  }
  popup.LBActive = false;
  popup.MBActive = true;
  popup.MBttnText = Localize::Word(kCancelText);
  popup.MBttnAction = popup.BackAction = [] {};
  popup.RBttnText = Localize::Word(kStartText);
  // The popup can outlive this button, so the action runs only while the button exists.
  popup.RBttnAction = WhileAlive(this, [this] { StartCook(); });
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

// With too little candy it only offers to stop.
void UIEquipMicrowaveButton::ShowQuickCookPopup() {
  const bool canPay = UserProperty::Candy.Value() >= QuickCost;
  UIWindowInfo popup;
  popup.HeightSize = 115;
  popup.Title = Localize::Word(kQuickTitle);
  popup.Content = Localize::Word(canPay ? kQuickQuestionText : kCandyShortText);
  popup.ShowCandy = true;
  popup.ResourceAmount = QuickCost;
  popup.LBttnText = Localize::Word(kStopText);
  // Bare captures of this are enough here, because ShowBlockingPopup wraps each answer in
  // WhileAlive.
  popup.LBttnAction = [this] { ShowStopPopup(); };
  popup.MBActive = popup.UseMargin = canPay;
  popup.MBttnText = Localize::Word(kNoText);
  popup.RBttnText = Localize::Word(canPay ? kYesText : kOkText);
  // Without enough candy the right button is a plain OK that has no action of its own.
  if (canPay) popup.RBttnAction = [this] { FinishNow(); };
  ShowBlockingPopup(std::move(popup));
}

void UIEquipMicrowaveButton::ShowStopPopup() {
  UIWindowInfo popup;
  popup.Title = popup.LBttnText = Localize::Word(kStopText);
  popup.Content = Localize::Word(kStopQuestionText);
  popup.LBttnAction = [this] { StopCook(); };
  popup.RBttnText = Localize::Word(kNoText);
  ShowBlockingPopup(std::move(popup));
}

// The button is disabled until any answer is given.
void UIEquipMicrowaveButton::ShowBlockingPopup(UIWindowInfo popup) {
  Button->Interactable = false;
  // Each answer is wrapped, even one without an action, since any of them must enable the button
  // again. The lambda captures the old action before the assignment replaces it.
  for (Action* answer : {&popup.LBttnAction, &popup.MBttnAction, &popup.RBttnAction, &popup.BackAction}) {
    *answer = WhileAlive(this, [this, action = *answer] {
      // Comes before the action: the stop answer opens another blocking popup, and enabling the
      // button afterwards would undo that popup's block.
      Button->Interactable = true;
      Call(action);
    });
  }
  App::Instance().UI->ShowPopupWindow(std::move(popup));
}

// The page's request refreshes this button, which finds the cook under way and starts its timer.
void UIEquipMicrowaveButton::StartCook() {
  // The plates or the state may have changed while the question was open.
  CheckState();
  if (CurrentState != Ready || !IsEnableCookItems()) return;
  EquipMaster->RequestStartCook();
  Toast(kStartedText);
}

// Here and in StopCook, the cook may have ended while the question was open.
void UIEquipMicrowaveButton::FinishNow() {
  // If the time ran out meanwhile, this completes the cook and the return below keeps the candy
  // from being taken.
  CheckState();
  if (CurrentState != Cooking) return;
  if (!UserProperty::Candy.TakeOut(QuickCost)) return Toast(kCandyShortText);
  if (CurrentState == Cooking) cookComplete();  // paying refreshes the page, which may have completed it
}

void UIEquipMicrowaveButton::StopCook() {
  CheckState();
  if (CurrentState != Cooking) return;
  SetCancelCoolTime();
  Toast(kStoppedText);
  ReloadInfo();
}

void UIEquipMicrowaveButton::cookComplete() {
  // Must come first. With the started flag still up and no time left, the CheckState inside
  // ReloadInfo would complete the cook again, without end.
  SetCancelCoolTime();
  EquipMaster->RequestPrepareCookedItem();
  Toast(kDoneText);
  PlayUISound("Lobby_EquipFinishCook");
  ReloadInfo();
}

// Clears both the local and the saved flag and stops the timer. The finish time is set a minute
// into the past so that the cooldown reads as over at once.
void UIEquipMicrowaveButton::SetCancelCoolTime() {
  isCooking = UserProperty::IsStartCook = false;
  UserProperty::CoolTimeFinishDic[eCoolTime::EquipCook] = Time::UtcNow() - TimeSpan::FromMinutes(1);
  cookCancel.Stop();
}

}  // namespace skarn
