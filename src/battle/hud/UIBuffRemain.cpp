/*
 * Fills a buff's gauge from 0 to 1, either by one step for each stage change or by the time of
 * each frame, and calls `OnComplete` once at the end. Starting again resets the count.
 */
#include "battle/hud/UIBuffRemain.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(UIBuffRemainStage);
REGISTER_COMPONENT(UIBuffRemainTime);

void UIBuffRemain::showProgress(float share) {
  // Looked up on first use and then kept.
  if (!slider) slider = Owner().GetInChildren<Slider>(Search::All);
  slider->SetValue(share);
}

void UIBuffRemainStage::StartBuffRemainCount(float duration) {
  curCount = 0;
  durationStageCount = static_cast<int>(duration);
  isActive = true;
  showProgress(0);
}

void UIBuffRemainStage::StopBuffRemainCount() { isActive = false; }

void UIBuffRemainStage::ListenToStageChangeEvent() {
  if (!isActive) return;
  // With a duration of 3, the changes show 1/3, 2/3 and 1, and the third one completes.
  showProgress(static_cast<float>(++curCount) / static_cast<float>(durationStageCount));
  if (curCount < durationStageCount) return;
  // Lowered before the callback, so a callback that starts the gauge again is not undone.
  isActive = false;
  Call(OnComplete);
}

void UIBuffRemainTime::StartBuffRemainCount(float seconds) {
  elapsedTime = 0;
  duration = seconds;
  isActive = true;
  showProgress(0);
}

void UIBuffRemainTime::StopBuffRemainCount() { isActive = false; }

void UIBuffRemainTime::OnFrame() {
  if (!isActive) return;
  // Completion comes one frame after the gauge fills: 1 second at 0.5 a frame ends on the third
  // frame. A duration of 0 completes at once, without dividing by it.
  if (elapsedTime < duration) {
    elapsedTime += Time::Delta();
    return showProgress(elapsedTime / duration);
  }
  isActive = false;
  Call(OnComplete);
}

}  // namespace skarn
