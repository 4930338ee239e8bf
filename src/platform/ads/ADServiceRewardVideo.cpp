/*
 * Turns the provider's signals into flags and a result, which the coroutine of a show polls frame
 * by frame. ReadyVideoTape() has to run before ShowRewardBasedAd(), as it clears what the previous
 * show left behind. The count of failed loads links both halves: it sets the delay before the next
 * load, and tells a show whether waiting for one makes sense.
 */
#include "platform/ads/ADServiceRewardVideo.h"

#include "data/device/PhoneInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "platform/ads/ADServiceProjectSetting.h"
#include "platform/ads/RewardVideo.h"

namespace skarn {

namespace {

// Real seconds, as the game is paused during a show.
constexpr float kLeadIn = 0.5f, kLoadTimeOut = 10, kOpenTimeOut = 5, kLeadOut = 0.25f;
// Game seconds.
constexpr float kRetryDelay = 1, kSoldOutRetryDelay = 600;

}  // namespace

void ADServiceRewardVideo::Initialize() {
  // A second call must not connect the handlers again, or each failure would count twice.
  if (rewardAD) return;
  rewardAD = ADs.Video;
  rewardAD->StartProvider(ADs.AppID());
  rewardAD->OnLoaded.Add([this] { OnLoadedRewardAD(); });
  rewardAD->OnFailedToLoad.Add([this](const std::string&) { OnLoadFailRewardAD(); });
  rewardAD->OnOpening.Add([this] { OnOpenRewardAD(); });
  rewardAD->OnCompleted.Add([this] { playResult = eRewardVideoResult::PLAY_COMPLETE; });
  rewardAD->OnRewarded.Add([this](const std::string&, int) { playResult = eRewardVideoResult::PLAY_COMPLETE; });
  rewardAD->OnClosed.Add([this] { HandleRewardBasedAdClosed(); });
}

void ADServiceRewardVideo::RequestRewardVideo() {
  if (rewardAD) rewardAD->Load(ADs.RewardVideoID(), ADServiceProjectSetting::TestDevice());
}

// A success takes off one failure, not all: after 4 failures and one load the count is 3, so the
// next failure brings the long delay straight back.
void ADServiceRewardVideo::OnLoadedRewardAD() { loadFailCount = std::max(loadFailCount - 1, 0); }

void ADServiceRewardVideo::OnLoadFailRewardAD() {
  // Failures 1 to 3 in a row retry after 1 second; the fourth and later ones stay at 4 and wait
  // 600.
  loadFailCount = std::min(loadFailCount + 1, soldOutFailJudge);
  ADs.PreorderRewardVideo(loadFailCount < soldOutFailJudge ? kRetryDelay : kSoldOutRetryDelay);
}

void ADServiceRewardVideo::OnOpenRewardAD() {
  isOpenAD = true;
  // Ends the first wait in PlayRewardAD(), while isOpenAD holds the second.
  isReserved = false;
}

void ADServiceRewardVideo::HandleRewardBasedAdClosed() {
  // The flag is taken as it is read, so a repeated close, or one without an opening, loads
  // nothing.
  if (std::exchange(isOpenAD, false)) RequestRewardVideo();
}

void ADServiceRewardVideo::ReadyVideoTape() {
  isOpenAD = isReserved = false;
  playResult = eRewardVideoResult::UNKNOWN;
  ADs.SetGameStatePause();
}

Routine ADServiceRewardVideo::ShowRewardBasedAd(RewardVideoHandler onComplete) {
  co_await WaitReal(kLeadIn);
  if (!rewardAD || !PhoneInfo::IsEnableNetwork()) {
    playResult = eRewardVideoResult::FAIL_LOAD;
  } else {
    // After a failure the next load may be minutes away, so the show gives up at once instead of
    // waiting.
    if (!rewardAD->IsLoaded() && loadFailCount == 0) co_await waitForLoad();
    if (rewardAD->IsLoaded()) {
      co_await PlayRewardAD();
    } else {
      playResult = loadFailCount >= soldOutFailJudge ? eRewardVideoResult::SOLD_OUT : eRewardVideoResult::FAIL_LOAD;
    }
  }
  Guarded([&] { Call(onComplete, playResult); });  // the game must resume whatever the handler does
}

Routine ADServiceRewardVideo::waitForLoad() {
  const double end = Time::RealNow() + kLoadTimeOut;
  while (loadFailCount == 0 && !rewardAD->IsLoaded() && Time::RealNow() < end) co_await NextFrame();
}

Routine ADServiceRewardVideo::PlayRewardAD() {
  isReserved = true;
  rewardAD->Show();
  const double end = Time::RealNow() + kOpenTimeOut;
  while (isReserved && Time::RealNow() < end) co_await NextFrame();
  // Still reserved means that the opening did not come within 5 real seconds.
  if (std::exchange(isReserved, false)) {
    playResult = eRewardVideoResult::FAIL_LOAD;
    if (!rewardAD->IsLoaded()) RequestRewardVideo();
    co_return;
  }
  while (isOpenAD) co_await NextFrame();
  // The result is read after this pause, so a reward signalled just after the close still counts.
  co_await WaitReal(kLeadOut);
}

}  // namespace skarn
