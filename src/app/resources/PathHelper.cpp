/*
 * Lists, converts and writes files for tools, on top of std::filesystem. The calls that look for
 * or create folders take an error code, so a missing folder shows in the result. WriteBytes relies
 * on MakeFolderOf to prepare the way.
 */
#include "app/resources/PathHelper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/resource/Resources.h"
#include "engine/system/Storage.h"

namespace skarn {

namespace fs = std::filesystem;

std::vector<std::string> PathHelper::ListFiles(const std::string& folder, std::string_view extension) {
  std::vector<std::string> files;
  // With an error code, a folder that cannot be opened yields an end iterator, and so an empty
  // list, instead of an exception.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    // The comparison is exact and includes the dot: ".txt" matches "a.txt" but not "a.TXT".
    if (entry.is_regular_file() && entry.path().extension() == extension)
      files.push_back(entry.path().generic_string());
  }
  // The file system promises no order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string PathHelper::ToFilePath(std::string_view resourcePath, std::string_view extension) {
  return engine::Resources::PathOf(resourcePath) + std::string(extension);
}

std::string PathHelper::ToResourcePath(const std::string& file) {
  // Works on the text of the path without touching the disk. Just the last extension goes:
  // "Textures/a.b.png" below the root gives "Textures/a.b".
  return fs::path(file).lexically_relative(engine::Resources::PathOf(".")).replace_extension().generic_string();
}

std::string PathHelper::InDataFolder(std::string_view path) { return engine::DataFolder::PathOf(path); }

bool PathHelper::MakeFolderOf(const std::string& file) {
  std::error_code error;
  // A bare file name has an empty parent path, which cannot be created; making it absolute first
  // gives the current folder.
  fs::create_directories(fs::absolute(file).parent_path(), error);
  // The return value of create_directories is false for a folder that already exists, so success
  // is judged by the error code.
  return !error;
}

bool PathHelper::WriteBytes(const std::string& file, std::string_view bytes) {
  // Binary mode keeps line ends as given, and the flush brings out write errors before good() is
  // asked. An existing file is replaced.
  return MakeFolderOf(file) && (std::ofstream(file, std::ios::binary) << bytes << std::flush).good();
}

bool PathHelper::FileExists(const std::string& file) {
  std::error_code missing;
  return fs::is_regular_file(file, missing);
}

}  // namespace skarn
