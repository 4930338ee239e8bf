#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarn {

// The shipped settings (content/settings.yaml): key material, identifiers and links.
// A path names nested members, as in "cipher.firstOffer". Asking for one that is not there throws.
class Settings {
 public:
  static constexpr const char* kResource = "Settings";

  static bool Has(std::string_view path);
  static std::string Text(std::string_view path);
  static bool Flag(std::string_view path);
  static double Number(std::string_view path);
  static std::vector<std::string> List(std::string_view path);

  // In place of the resource, which is otherwise read on first use.
  static void Load(const std::string& json);
  // Replaces one value until the next `Reset`.
  static void Override(std::string_view path, std::string value);
  static void Reset();
};

}  // namespace skarn
