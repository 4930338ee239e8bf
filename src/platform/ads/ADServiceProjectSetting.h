#pragma once

#include <string>

namespace skarn {

// The provider's account ids, from the settings of the current mode.
class ADServiceProjectSetting {
 public:
  enum class MODE { TEST_DUMMY, TEST_REAL, RELEASE };

  static MODE TEST_MODE();
  static bool ENABLE_REWARDVIDEO();
  static std::string APP_ID();
  static std::string BANNER_ID();
  static std::string INTERSTITIAL_ID();
  static std::string REWARDVIDEO_ID();
  static std::string TestDevice();
};

}  // namespace skarn
