/*
 * Fades a cover in, shows a percentage until told that loading is done, then fades out and tells
 * its listeners. LoadScreenFadeIn comes first, then Loading, which polls the value that SetProcess
 * stores. Both advance one step per frame.
 */
#include "app/scenes/LoadingCurtain.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr float kFadeSeconds = 0.5f, kHoldSeconds = 0.5f;
// Below this alpha the fade-out counts as finished.
constexpr float kInvisible = 0.01f;

}  // namespace

REGISTER_COMPONENT(LoadingCurtain);

void LoadingCurtain::Declare(Fields& fields) { FIELDS(TargetColor, Background, Indicator, HelpMessage, Percent); }

void LoadingCurtain::Initialize() { Owner().SetActive(true); }

void LoadingCurtain::FinishInitialize() {
  Owner().SetActive(false);
  Indicator->SetActive(false);
}

// The share of the target colour that one frame adds or removes: with a target alpha of 1, a frame
// of 0.1 s gives 0.2, so a fade takes five such frames.
Rgba LoadingCurtain::fadeStep() const { return TargetColor * (Time::RealDelta() / kFadeSeconds); }

Routine LoadingCurtain::LoadScreenFadeIn() {
  // A value of 1 left from an earlier load would end the next display at once.
  process = 0;
  Background->Color = Rgba::Clear();
  Owner().SetActive(true);
  while (Background->Color.a < TargetColor.a) {
    Background->Color = Background->Color + fadeStep();
    Background->Color.a = std::min(Background->Color.a, TargetColor.a);
    co_await NextFrame();
  }
  // The steps rarely add up to the target exactly, and just the alpha is capped above, so the
  // colour is set outright.
  Background->Color = TargetColor;
}

Routine LoadingCurtain::Loading() {
  Indicator->SetActive(true);
  HelpMessage->SetActive(true);
  while (process < 1) {
    Percent->Text = Format("{0:##0}%", process * 100);
    co_await NextFrame();
  }
  Percent->Text = "100%";
  HelpMessage->SetActive(false);
  co_await Wait(kHoldSeconds);
  Indicator->SetActive(false);
  co_await NextFrame();

  while (Background->Color.a > kInvisible) {
    const Rgba faded = Background->Color - fadeStep();
    // A long frame can take more than is left, which would make the alpha negative.
    Background->Color = faded.a > 0 ? faded : Rgba::Clear();
    co_await NextFrame();
  }
  process = 0;
  Owner().SetActive(false);
  // The signal is emptied before its listeners run, so one that subscribes again during the call
  // is kept for the next time.
  std::exchange(OnLoadFXComplete, {})();
}

}  // namespace skarn
