#include "engine/system/Storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Errors.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;

bool WriteAndSync(const std::string& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    content.remove_prefix(written);
  }
  const bool isSynced = content.empty() && fsync(file) == 0;
  return close(file) == 0 && isSynced;
}

// Makes a rename survive a power cut.
void SyncFolder(const fs::path& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// Any key gives a plain file name, and no two give the same.
std::string FileOf(std::string_view key) {
  std::string name = "preferences/";
  for (const unsigned char c : key) {
    const bool isPlain = (c < 128 && std::isalnum(c)) || c == '_' || c == '-';
    name += isPlain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
  }
  return name + ".txt";
}

}  // namespace

void DataFolder::Open(std::string folder) {
  dataFolder = std::move(folder);
  std::error_code ignored;  // shows as failed writes
  fs::create_directories(dataFolder, ignored);
}

std::string DataFolder::PathOf(std::string_view name) {
  if (dataFolder.empty()) Fail("no data folder is open");
  return dataFolder + "/" + std::string(name);
}

bool DataFolder::Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> DataFolder::Read(std::string_view name) { return ReadFile(PathOf(name)); }

bool DataFolder::Write(std::string_view name, std::string_view content) {
  const std::string path = PathOf(name), temporary = path + ".new";
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  if (!WriteAndSync(temporary, content) || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool DataFolder::Remove(std::string_view name) { return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT; }

bool Preferences::Has(std::string_view key) { return DataFolder::Exists(FileOf(key)); }
std::optional<std::string> Preferences::Get(std::string_view key) { return DataFolder::Read(FileOf(key)); }
bool Preferences::Set(std::string_view key, std::string_view text) { return DataFolder::Write(FileOf(key), text); }
bool Preferences::Remove(std::string_view key) { return DataFolder::Remove(FileOf(key)); }

bool Preferences::Move(std::string_view key, std::string_view newKey) {
  return rename(DataFolder::PathOf(FileOf(key)).c_str(), DataFolder::PathOf(FileOf(newKey)).c_str()) == 0;
}

}  // namespace engine
