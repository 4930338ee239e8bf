/*
 * Runs the window that explains locking a beast and a gauge that fills while a finger rests on it.
 * The window takes over the back key and beast touch while open and hands both back on closing.
 * The gauge is driven each frame by the pointer: a press within reach starts it, holding still
 * fills it, and lifting or moving away fades it out.
 */
#include "menus/tutorial/LockLesson.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/beasts/BeastSpirit.h"

namespace skarn {
namespace {

constexpr float kGaugeReach = 1.9f;

}  // namespace

REGISTER_COMPONENT(UIBeastLockTutorialWindow);
REGISTER_COMPONENT(UITutorialLockGauge);

void UIBeastLockTutorialWindow::OnCreate() {
  Okay->OnClick.Add([this] { closeWindow(); });
}

void UIBeastLockTutorialWindow::ShowWindow() {
  Ruler().RequestBeastTouchDisable();
  // The entry is kept so that closing removes this very action; the OK button and the back key
  // both end in closeWindow.
  backKeyEntry = App::Instance().BackKeyExecute.Push(WhileAlive(this, [this] { closeWindow(); }));
  Owner().SetActive(true);
  App::Instance().UI->StartFadeIn(Owner());
}

void UIBeastLockTutorialWindow::closeWindow() {
  App::Instance().BackKeyExecute.Remove(backKeyEntry);
  Owner().SetActive(false);
  // Touch comes on at closing whatever it was before the window opened.
  Ruler().RequestBeastTouchEnable();
}

void UIBeastLockTutorialWindow::Declare(Fields& fields) { FIELDS(Okay); }

void UITutorialLockGauge::OnEnable() {
  for (Node* part : {&GaugeBar->Owner(), &Circle->Owner(), &Fail->Owner()}) part->SetActive(true);
  ShowTime(0);
  Fail->Play("FadeIn");
}

void UITutorialLockGauge::OnFrame() {
  if (Input::PointerPressed()) {
    elapsedTime = 0;
    lockCheckPos = LobbyPointer();
    // A press outside the reach clears the flag, so the gauge ignores that finger until the next
    // press.
    touched = Distance(lockCheckPos, Vec2(Owner().Position())) <= kGaugeReach;
    if (touched) SelfAnim->Play("DragGauge_Touch");
  }
  if (!touched) return;
  // Measured from where the press began, not from the last frame, so slow drift adds up and ends
  // the hold too.
  if (Input::PointerHeld() && Distance(LobbyPointer(), lockCheckPos) < BeastSpirit::LockDragThreshold) {
    return ShowTime(elapsedTime + Time::RealDelta());
  }
  Fail->Play("FadeOut");
  SelfAnim->Play("DragGauge_FadeOut");
  touched = false;
}

void UITutorialLockGauge::ShowTime(float seconds) {
  elapsedTime = seconds;
  GaugeBar->SetValue(seconds);
  Circle->SetValue(seconds);
}

void UITutorialLockGauge::Declare(Fields& fields) { FIELDS(SelfAnim, Fail, GaugeBar, Circle); }

}  // namespace skarn
