#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The baked files. A path is relative to the resource folder; names may contain dots.
class Resources {
 public:
  static void SetFolder(std::string folder);
  static const std::string& Folder();
  static std::string PathOf(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  // Text resources are stored as "<path>.txt".
  static std::optional<std::string> Text(std::string_view path);
};

// Where the running program's resources lie: beside it, or under its installation prefix.
std::string DefaultResourceFolder();

std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
