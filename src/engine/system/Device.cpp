#include "engine/system/Device.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/OrderedMap.h"
#include "engine/system/Storage.h"

namespace engine {
namespace {

constexpr std::string_view kIdFile = "device-id";
constexpr std::size_t kLongestId = 64;  // ours are 32 hex digits; a longer or stranger one is damage

bool IsPlausibleId(std::string_view id) {
  return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, [](const unsigned char c) {
    return (c < 128 && std::isalnum(c)) || c == '-' || c == '_';
  });
}

std::string deviceLocale = "en_US";
bool isNetworkReachable = true;

}  // namespace

void Device::SetLocale(std::string locale) { deviceLocale = std::move(locale); }
const std::string& Device::Locale() { return deviceLocale; }

std::string Device::Model() { return "Desktop"; }

std::string Device::Id() {
  // A damaged id is replaced, since it is shown to the player and sent nowhere.
  if (const auto stored = DataFolder::Read(kIdFile); stored && IsPlausibleId(*stored)) return *stored;
  // Made in play, as the options show it, and so written behind the game; one that could not be stored still serves
  // for this run.
  static OrderedMap<std::string, std::string> made;
  const std::string file = DataFolder::PathOf(kIdFile);
  if (const std::string* id = made.Find(file); id && !DataFolder::Exists(kIdFile)) return *id;
  std::random_device entropy;
  std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  made.Remove(file);
  made.Add(file, id);
  DataFolder::WriteBehind(kIdFile, id);
  return id;
}

bool Device::IsNetworkReachable() { return isNetworkReachable; }
void Device::SetNetworkReachable(bool reachable) { isNetworkReachable = reachable; }

}  // namespace engine
