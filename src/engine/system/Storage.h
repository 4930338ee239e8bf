#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's own files. A write is temporary file, sync, rename; on failure it leaves the old file and gives false.
class DataFolder {
 public:
  static void Open(std::string folder);
  static std::string PathOf(std::string_view name);
  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  [[nodiscard]] static bool Write(std::string_view name, std::string_view content);
  static bool Remove(std::string_view name);  // true when it is gone, or never was
};

// Stored texts by key, each in a file of its own in the data folder, written at once.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static std::optional<std::string> Get(std::string_view key);
  [[nodiscard]] static bool Set(std::string_view key, std::string_view text);
  [[nodiscard]] static bool Move(std::string_view key, std::string_view newKey);  // without reading it
  static bool Remove(std::string_view key);
};

}  // namespace engine
