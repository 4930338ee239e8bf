#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarn::Vantorel {

// File and path helpers for tools.
class PathHelper {
 public:
  // A folder's files come before its subfolders'. `extension` has no dot. A folder whose path matches the regular
  // expression `except` is skipped with all below it. Either may be empty.
  static std::vector<std::string> GetPathListByFileExtension(const std::string& path, const std::string& extension = {},
                                                             const std::string& except = {});

  static std::string AssetPathByResourcePath(const std::string& resourcePath);
  static std::string GetResourcePath(std::string originPath);
  static std::optional<std::string> GetResourcePathWithoutExtension(const std::string& originPath);  // always empty

  static void CreateDirectoryIfNotExist(const std::string& path);  // the folder of that file
  static bool ByteArrayToFile(const std::string& filePath, std::string_view bytes);
  static std::string GetFullPersistantPath(const std::string& relativePath, const std::string& fileName);
  static bool IsExistFile(const std::string& filePath);
};

}  // namespace skarn::Vantorel
