#pragma once

#include "platform/ads/ADService.h"

namespace skarn {

// Follows the provider's events: it reloads with a back-off, and works out how a show ended.
class ADServiceRewardVideo {
 public:
  explicit ADServiceRewardVideo(ADService& service) : ADs(service) {}

  void Initialize();
  void RequestRewardVideo();
  void ReadyVideoTape();
  Routine ShowRewardBasedAd(RewardVideoHandler onComplete);

 private:
  static constexpr int soldOutFailJudge = 4;

  Routine waitForLoad();
  Routine PlayRewardAD();
  void OnLoadedRewardAD();
  void OnLoadFailRewardAD();
  void OnOpenRewardAD();
  void HandleRewardBasedAdClosed();

  ADService& ADs;
  Ref<RewardVideo> rewardAD;  // null until the service has started
  int loadFailCount = 0;
  bool isOpenAD = false, isReserved = false;
  eRewardVideoResult playResult = eRewardVideoResult::UNKNOWN;
};

}  // namespace skarn
