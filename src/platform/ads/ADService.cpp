/*
 * Loads rewarded video ads and plays them one at a time, leaving the ad itself to
 * ADServiceRewardVideo. Loading goes round through PreorderRewardVideo and RequestRewardVideo
 * until there is a network. Showing runs as a routine that ends by giving the game its sound and
 * its time back.
 */
#include "platform/ads/ADService.h"

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "platform/ads/ADServiceProjectSetting.h"
#include "platform/ads/ADServiceRewardVideo.h"
#include "platform/ads/RewardVideo.h"

namespace skarn {

namespace {

constexpr float kFirstLoadDelay = 0.1f, kOfflineRetryDelay = 6;

}  // namespace

REGISTER_COMPONENT(ADService);

ADService::ADService() : rewardVideoService(std::make_unique<ADServiceRewardVideo>(*this)) {}

ADService::~ADService() = default;

void ADService::Declare(Fields& fields) { FIELDS(Video); }

std::string ADService::AppID() const { return ADServiceProjectSetting::APP_ID(); }
std::string ADService::BannerID() const { return ADServiceProjectSetting::BANNER_ID(); }
std::string ADService::InterstitialID() const { return ADServiceProjectSetting::INTERSTITIAL_ID(); }
std::string ADService::RewardVideoID() const { return ADServiceProjectSetting::REWARDVIDEO_ID(); }

void ADService::InitializeRewardVideo() {
  if (!ADServiceProjectSetting::ENABLE_REWARDVIDEO()) return;
  rewardVideoService->Initialize();
  PreorderRewardVideo(kFirstLoadDelay);
}

void ADService::PreorderRewardVideo(float delay) {
  CallLater(delay, [this] { RequestRewardVideo(); });
}

void ADService::RequestRewardVideo() {
  // Offline, the request books itself again in 6 seconds, and goes on doing so until the network
  // is there.
  if (!PhoneInfo::IsEnableNetwork()) return PreorderRewardVideo(kOfflineRetryDelay);
  rewardVideoService->RequestRewardVideo();
}

void ADService::ReqestShowRewardVideo(RewardVideoHandler onComplete) {
  // A request made while an ad is in progress is dropped, and its onComplete is not called.
  if (std::exchange(isProcessAD, true)) return;
  rewardVideoService->ReadyVideoTape();
  StartRoutine(PlayRewardVideo(std::move(onComplete)));
}

Routine ADService::PlayRewardVideo(RewardVideoHandler onComplete) {
  co_await rewardVideoService->ShowRewardBasedAd(onComplete);
  SetGameStateResume();
  // Cleared last, so a new ad can't start before the game has been resumed from this one.
  isProcessAD = false;
}

void ADService::SetGameStatePause() {
  App& app = App::Instance();
  app.Sound->Fx.SetVolumn(0);
  app.Sound->Bgm.SetVolumn(0);
  app.RequestPauseGame();
}

void ADService::SetGameStateResume() {
  App& app = App::Instance();
  app.RequestResumeGame();
  // The volumes come from the player's settings, so nothing has to be remembered when the sound is
  // muted.
  app.Sound->Fx.SetVolumn(UserProperty::SFX);
  app.Sound->Bgm.SetVolumn(UserProperty::BGM);
}

}  // namespace skarn
