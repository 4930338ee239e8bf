/*
 * Lists, converts, creates and checks file paths, keeping no state between calls. Listed files and
 * the `except` test use forward slashes on every platform.
 */
#include "platform/developer/PathHelper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/system/Storage.h"

namespace skarn::Vantorel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourceRoot = "Assets/Resources/";

std::string WithSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

std::vector<std::string> PathHelper::GetPathListByFileExtension(const std::string& path, const std::string& extension,
                                                                const std::string& except) {
  std::vector<std::string> files, folders;
  // Tests only folder paths, and a match anywhere in the path counts: "Temp" also skips
  // "Assets/Templates". A malformed expression throws.
  if (!except.empty() && std::regex_search(WithSlashes(path), std::regex(except))) return files;
  std::error_code missing;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(path, missing)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (extension.empty() || entry.path().string().ends_with("." + extension)) {
      files.push_back(WithSlashes(entry.path()));
    }
  }
  for (const std::string& folder : folders) {
    const std::vector<std::string> below = GetPathListByFileExtension(folder, extension, except);
    files.insert(files.end(), below.begin(), below.end());
  }
  return files;
}

std::string PathHelper::AssetPathByResourcePath(const std::string& resourcePath) {
  return std::string(kResourceRoot) + resourcePath;
}

std::string PathHelper::GetResourcePath(std::string originPath) {
  // Removes every occurrence, searching on from where the last one was cut:
  // "Assets/Resources/ui/a" becomes "ui/a".
  for (std::size_t at = 0; (at = originPath.find(kResourceRoot, at)) != std::string::npos;) {
    originPath.erase(at, kResourceRoot.size());
  }
  return originPath;
}

std::optional<std::string> PathHelper::GetResourcePathWithoutExtension(const std::string&) { return std::nullopt; }

void PathHelper::CreateDirectoryIfNotExist(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  // A bare file name has no parent, and create_directories cannot make an empty path.
  if (!folder.empty()) fs::create_directories(folder);
}

bool PathHelper::ByteArrayToFile(const std::string& filePath, std::string_view bytes) {
  std::ofstream file(filePath, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so the check below also catches a write that fails this late.
  file.close();
  return !file.fail();
}

std::string PathHelper::GetFullPersistantPath(const std::string& relativePath, const std::string& fileName) {
  std::string path = engine::DataFolder::PathOf("");
  while (path.ends_with('/')) path.pop_back();
  // Slashes are added only where missing: with the folder "data" and file "a.txt", both "save" and
  // "/save/" give "data/save/a.txt", and an empty relative path gives "data/a.txt".
  if (!relativePath.empty() && !relativePath.starts_with('/')) path += '/';
  path += relativePath;
  if (!fileName.empty() && !relativePath.ends_with('/')) path += '/';
  return path + fileName;
}

bool PathHelper::IsExistFile(const std::string& filePath) {
  std::error_code missing;
  return fs::is_regular_file(filePath, missing);
}

}  // namespace skarn::Vantorel
