#include "battle/hud/UITimeAttack.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "battle/hud/UIStageSelector.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UITimeAttack);

namespace {

constexpr int PER_HOUR = 3600;
constexpr const char* MINUTE_FORMAT = "{0:D2}:{1:D2}";
constexpr int kStartText = 91000020, kCancelText = 91000021, kFinishText = 91000022, kMinutesText = 90000013;

}  // namespace

// A run that resumes at world load would announce itself behind the loading curtain, where nobody sees it, or over
// the popup of the gold earned while away, whose amount it would hide. A new player's first run is left to start
// there, as the tutorial's opening covers the battle anyway.
bool UITimeAttack::IsToastSeen() {
  return (App::Instance().CurrentScene == eScene::World && !App::Instance().UI->ShownPopup()) ||
         UserProperty::IsOnTutorial();
}

void UITimeAttack::toast(std::string text) {
  if (IsToastSeen()) return App::Instance().UI->ShowSplash(text);
  StartRoutine(toastOnceShown(std::move(text)));
}

Routine UITimeAttack::toastOnceShown(std::string text) {
  while (!IsToastSeen()) co_await NextFrame();
  App::Instance().UI->ShowSplash(text);
}

void UITimeAttack::Declare(Fields& fields) { FIELDS(TimeAttackIconBtn, TimeAttackElapsedTime); }

void UITimeAttack::OnCreate() {
  TimeAttackIconBtn->OnClick.Add([this] { UIStageSelectorPopup::ShowPopupRecordHelp(activeMinStage, activeMaxStage); });
  showRun(0, 0);
}

void UITimeAttack::showRun(std::int64_t minStage, std::int64_t maxStage) {
  activeMinStage = minStage;
  activeMaxStage = maxStage;
  TimeAttackIconBtn->Owner().SetActive(IsRecording());
  TimeAttackElapsedTime->Owner().SetActive(IsRecording());
}

void UITimeAttack::ShowRecordStartUI(std::int64_t minStage, std::int64_t maxStage) {
  showRun(minStage, maxStage);
  toast(Format(Localize::Word(kStartText), minStage, maxStage));
}

void UITimeAttack::ShowRecordCancelUI() {
  showRun(0, 0);
  toast(Localize::Word(kCancelText));
}

void UITimeAttack::ShowRecordFinishUI(std::int64_t minStage, std::int64_t maxStage, double seconds) {
  showRun(0, 0);
  const std::string minutes = Format("{0:0.00}", TimeSpan::FromSeconds(seconds).TotalMinutes());
  toast(Format(Localize::Word(kFinishText), minStage, maxStage, Format(Localize::Word(kMinutesText), minutes)));
}

// Called every frame while a run is timed; the text changes once a second.
void UITimeAttack::SetTimeAttackElapsedText(float elapsed) {
  const int whole = TruncateToInt(elapsed);
  if (whole == shownSeconds) return;
  shownSeconds = whole;
  TimeAttackElapsedTime->Text = ClockText(elapsed);
}

std::string UITimeAttack::ClockText(float seconds) {
  const int whole = TruncateToInt(seconds);
  const TimeSpan span = TimeSpan::FromSeconds(whole);
  std::string text = Format(MINUTE_FORMAT, span.Minutes(), span.Seconds());
  if (whole >= PER_HOUR) text = Format("{0:D2}:{1}", span.Hours(), text);
  return span.Days() > 0 ? Format("{0}.{1}", span.Days(), text) : text;
}

}  // namespace skarn
