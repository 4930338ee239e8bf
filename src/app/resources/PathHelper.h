#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarn {

// File paths, for tools. Results use forward slashes.
class PathHelper {
 public:
  // Every file below the folder that has the extension (".txt"), sorted.
  static std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
  // Between a resource's path and its file.
  static std::string ToFilePath(std::string_view resourcePath, std::string_view extension);
  static std::string ToResourcePath(const std::string& file);
  static std::string InDataFolder(std::string_view path);

  static bool MakeFolderOf(const std::string& file);
  static bool WriteBytes(const std::string& file, std::string_view bytes);
  static bool FileExists(const std::string& file);
};

}  // namespace skarn
