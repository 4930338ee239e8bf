#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

class ADServiceRewardVideo;
class RewardVideo;

// UNKNOWN: the viewer closed the video before its end.
enum class eRewardVideoResult { UNKNOWN, PLAY_COMPLETE, FAIL_LOAD, SOLD_OUT };
using RewardVideoHandler = std::function<void(eRewardVideoResult)>;

// Keeps a reward video loaded, and shows it on request with the game paused and muted.
class ADService : public Component {
 public:
  ADService();
  ~ADService() override;

  Ref<RewardVideo> Video;  // the provider; replace it only before InitializeRewardVideo

  void InitializeRewardVideo();
  // `onComplete` runs once, just before the game resumes. A request during another one is dropped.
  void ReqestShowRewardVideo(RewardVideoHandler onComplete);
  bool IsProcessAD() const { return isProcessAD; }

  void PreorderRewardVideo(float delay);  // game seconds
  void RequestRewardVideo();
  void SetGameStatePause();
  void SetGameStateResume();

  std::string AppID() const;
  std::string BannerID() const;
  std::string InterstitialID() const;
  std::string RewardVideoID() const;

  void Declare(Fields& fields) override;

 private:
  Routine PlayRewardVideo(RewardVideoHandler onComplete);

  std::unique_ptr<ADServiceRewardVideo> rewardVideoService;
  bool isProcessAD = false;
};

}  // namespace skarn
