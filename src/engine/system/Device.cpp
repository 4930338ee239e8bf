#include "engine/system/Device.h"

#include <fmt/core.h>

#include <random>

#include "engine/core/OrderedMap.h"
#include "engine/system/Storage.h"

namespace engine {
namespace {

constexpr std::string_view kIdFile = "device-id";

std::string deviceLocale = "en_US";
bool isNetworkReachable = true;

}  // namespace

void Device::SetLocale(std::string locale) { deviceLocale = std::move(locale); }
const std::string& Device::Locale() { return deviceLocale; }

std::string Device::Model() { return "Desktop"; }

std::string Device::Id() {
  if (const auto stored = DataFolder::Read(kIdFile); stored && !stored->empty()) return *stored;
  // An id that could not be stored still serves for this run.
  static OrderedMap<std::string, std::string> unstored;
  const std::string file = DataFolder::PathOf(kIdFile);
  if (const std::string* id = unstored.Find(file)) return *id;
  std::random_device entropy;
  std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  if (!DataFolder::Write(kIdFile, id)) unstored.Add(file, id);
  return id;
}

bool Device::IsNetworkReachable() { return isNetworkReachable; }
void Device::SetNetworkReachable(bool reachable) { isNetworkReachable = reachable; }

}  // namespace engine
