/*
 * Runs a timed action behind a switch. Initialze decides whether the switch is shown, and
 * StartAuto starts one endless loop that fills the bar and calls the subclass's Act at the end of
 * each period. Switching off or pausing the game holds that loop in place and does not end it. Act
 * reports through ShowStateText, whose fade runs as a routine of its own beside the loop.
 */
#include "lobby/automation/UIAutoFunc.h"

#include "app/App.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIPopMsg.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"

namespace skarn {

void UIAutoFunc::Declare(Fields& fields) {
  FIELDS(ActiveButton, Process, SliderImg, ActiveColor, StateText, StatePlate, StateString, OnMark, OffMark);
}

void UIAutoFunc::Initialze() {
  SetStateShown(false);
  // A meat cost that rose over the switch or its word would run into them.
  for (const Node* widget : {&Owner(), &StateText->Owner()}) App::Instance().UI->PopMsg->KeepClearOf(*widget);
  if (UserProperty::LobbyFuncLevel[Function()].Value() > 0) {
    StartAuto();
  } else {
    Owner().SetActive(false);
  }
  ShowSwitch();
  ActiveButton->OnClick.Add([this] {
    IsSwitchedOn() = !IsSwitchedOn();
    ShowSwitch();
  });
}

void UIAutoFunc::StartAuto() {
  Owner().SetActive(true);
  // A second call, as after a later purchase, must not start a second loop, which would act twice
  // a period.
  if (!loop.IsRunning()) loop = StartRoutine(AutoAction());
}

void UIAutoFunc::ShowSwitch() {
  OnMark->SetActive(IsSwitchedOn());
  OffMark->SetActive(!IsSwitchedOn());
  if (IsSwitchedOn()) {
    EnableAuto();
  } else {
    DisableAuto();
  }
}

void UIAutoFunc::EnableAuto() {
  PlayUISound("Lobby_TurnOn");
  SliderImg->Color = ActiveColor;
}

void UIAutoFunc::DisableAuto() {
  PlayUISound("Lobby_TurnOff");
  SliderImg->Color = {0.5f, 0.5f, 0.5f, 1};
}

bool UIAutoFunc::IsHeld() const { return IsGamePaused() || !IsSwitchedOn(); }

Routine UIAutoFunc::AutoAction() {
  constexpr float kTick = 0.1f;
  // Read on every tick, so that a level-up takes effect at once.
  const auto period = [this] { return GameData::Instance().LobbyStatusDic[Function()]; };

  Process->SetValue(0);
  for (;;) {
    // Elapsed time survives a hold, so the bar resumes where it stood. If a level-up cuts the
    // period from 5 to 2 with 3 elapsed, the wait ends at the next check.
    for (float elapsedTime = 0; elapsedTime < period();) {
      co_await WaitReal(kTick);
      elapsedTime += kTick;
      Process->SetValue(elapsedTime / period());
      while (IsHeld()) co_await NextFrame();
    }
    Act();
    // Leaves the result on screen for a frame, and lets the loop yield even when the period is
    // zero and no tick was waited for.
    co_await NextFrame();
    Process->SetValue(0);
    while (IsHeld()) co_await NextFrame();
  }
}

void UIAutoFunc::ShowStateText(int stringID) {
  StateString->ChangeStringID(stringID);
  // Two fades at once would pull the same alpha in different directions.
  fade.Stop();
  fade = StartRoutine(FadeStateText());
}

Routine UIAutoFunc::FadeStateText() {
  constexpr float kFadeInRate = 2, kStaySeconds = 1, kFadeOutRate = 1;
  const auto fadeAt = [this](float rate) {
    // The alpha stands still while the game is paused. The clamp makes it land exactly on 1 and 0,
    // which end the loops below: half a second in, and one second out.
    if (!IsGamePaused()) SetStateAlpha(Clamp01(StateText->Color.a + rate * Time::RealDelta()));
  };

  // A fade stopped halfway leaves its alpha behind, so it is cleared before the text is shown
  // again.
  SetStateAlpha(0);
  SetStateShown(true);
  App::Instance().UI->PopMsg->MakeRoomFor(StateText->Owner());
  while (StateText->Color.a < 1) {
    co_await NextFrame();
    fadeAt(kFadeInRate);
  }
  co_await WaitReal(kStaySeconds);
  while (StateText->Color.a > 0) {
    co_await NextFrame();
    fadeAt(-kFadeOutRate);
  }
  SetStateShown(false);
}

void UIAutoFunc::SetStateShown(bool isShown) {
  StateText->Owner().SetActive(isShown);
  if (StatePlate) StatePlate->Owner().SetActive(isShown);
}

void UIAutoFunc::SetStateAlpha(float alpha) {
  StateText->Color.a = alpha;
  if (StatePlate) StatePlate->Color.a = alpha;
}

}  // namespace skarn
