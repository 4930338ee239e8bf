/*
 * Joins paths onto one shared folder and reads whole files into strings. SetFolder has to run
 * first, since the folder starts empty and "a.bin" would become "/a.bin".
 */
#include "engine/resource/Resources.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string resourceFolder;

}  // namespace

void Resources::SetFolder(std::string folder) { resourceFolder = std::move(folder); }
const std::string& Resources::Folder() { return resourceFolder; }
std::string Resources::PathOf(std::string_view path) { return resourceFolder + "/" + std::string(path); }
std::optional<std::string> Resources::Read(std::string_view path) { return ReadFile(PathOf(path)); }
std::optional<std::string> Resources::Text(std::string_view path) { return ReadFile(PathOf(path) + ".txt"); }

std::string DefaultResourceFolder() {
  std::error_code unknown;
  const fs::path folder = fs::read_symlink("/proc/self/exe", unknown).parent_path();
  const fs::path beside = folder / "resources";
  // A program at /usr/bin/game uses /usr/bin/resources if that exists, else /usr/share/skarnholt.
  return fs::exists(beside, unknown) ? beside : folder.parent_path() / "share" / "skarnholt";
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A short read counts as a failure, while an empty file gives an empty string, not nullopt.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace engine
