#pragma once

#include <string>

namespace engine {

class Device {
 public:
  static void SetLocale(std::string locale);
  static const std::string& Locale();  // such as "de_DE" or "zh_TW"
  static std::string Model();
  static std::string Id();  // random, made once for the data folder
  static bool IsNetworkReachable();
  static void SetNetworkReachable(bool reachable);  // for tests; a new engine starts reachable
};

}  // namespace engine
