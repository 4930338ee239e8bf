/*
 * Looks up the ad settings by key on each call and keeps no copy. The provider ids sit under a key
 * that carries the current mode, so a change of mode switches all four together.
 */
#include "platform/ads/ADServiceProjectSetting.h"

#include "data/Settings.h"
#include "engine/core/EnumNames.h"

namespace skarn {

namespace {

// With the mode RELEASE and the kind banner, the key is ads.ids.RELEASE.banner.
std::string IdOfMode(const std::string& kind) {
  return Settings::Text("ads.ids." + std::string(engine::EnumName(ADServiceProjectSetting::TEST_MODE())) + "." + kind);
}

}  // namespace

ADServiceProjectSetting::MODE ADServiceProjectSetting::TEST_MODE() {
  // Text that names no mode counts as RELEASE.
  return engine::ParseEnum<MODE>(Settings::Text("ads.mode")).value_or(MODE::RELEASE);
}

bool ADServiceProjectSetting::ENABLE_REWARDVIDEO() { return Settings::Flag("ads.enableRewardVideo"); }
std::string ADServiceProjectSetting::APP_ID() { return IdOfMode("app"); }
std::string ADServiceProjectSetting::BANNER_ID() { return IdOfMode("banner"); }
std::string ADServiceProjectSetting::INTERSTITIAL_ID() { return IdOfMode("interstitial"); }
std::string ADServiceProjectSetting::REWARDVIDEO_ID() { return IdOfMode("rewardVideo"); }
std::string ADServiceProjectSetting::TestDevice() { return Settings::Text("ads.testDevice"); }

}  // namespace skarn
