#include "engine/system/Storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Set at start, and again only once what was asked behind has landed; every call below reads them, and nothing else
// that another thread could change.
std::string dataFolder;
std::optional<DataFolder::Fault> unreadable;
std::string keptBelow;  // the names that lie in the part that could not be read begin so: all, when it is empty

constexpr char kPreferencesFolder[] = "preferences";

// Tries beyond the usual temporary name, when something that cannot be cleared stands there.
constexpr int kUniqueNameTries = 8;
constexpr std::size_t kReadChunk = 1 << 16;  // bytes
// Far beyond any file the game writes; a larger one, or one that grows past this while it is read, is damage.
constexpr std::size_t kLargestFile = std::size_t(64) << 20;  // bytes

// A descriptor that closes itself, keeping errno as the failure that led to closing it.
class Descriptor {
 public:
  explicit Descriptor(int value = -1) : value(value) {}
  Descriptor(Descriptor&& other) noexcept : value(std::exchange(other.value, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(value, other.value);
    return *this;
  }
  ~Descriptor() {
    const int cause = errno;
    if (value >= 0) close(value);
    errno = cause;
  }

  int Get() const { return value; }
  explicit operator bool() const { return value >= 0; }
  int Release() { return std::exchange(value, -1); }

 private:
  int value;
};

// The folder that holds a file of the data folder, opened, and the file's own name in it. The data folder's own
// path may pass through links (a user may keep ~/.local/share elsewhere); no folder inside it is reached through one.
struct Place {
  Descriptor Folder;
  std::string Name;
};

std::vector<std::string> PartsOf(std::string_view name) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    parts.emplace_back(name.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Fails with errno ENOTDIR or ELOOP where a file or a link stands in place of a folder.
std::optional<Place> PlaceOf(std::string_view name, bool makesFolders) {
  if (dataFolder.empty()) Fail("no data folder is open");
  std::vector<std::string> parts = PartsOf(name);
  for (const std::string& part : parts) {
    if (part.empty() || part == "." || part == "..") {
      errno = EINVAL;
      return std::nullopt;
    }
  }
  Descriptor folder(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder && makesFolders && errno == ENOENT) {
    std::error_code ignored;  // shows as the open's failure
    fs::create_directories(dataFolder, ignored);
    folder = Descriptor(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  if (!folder) return std::nullopt;
  for (std::size_t part = 0; part + 1 < parts.size(); ++part) {
    const char* below = parts[part].c_str();
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor next(openat(folder.Get(), below, kFlags));
    if (!next && makesFolders && errno == ENOENT && (mkdirat(folder.Get(), below, 0755) == 0 || errno == EEXIST)) {
      next = Descriptor(openat(folder.Get(), below, kFlags));
    }
    if (!next) return std::nullopt;
    folder = std::move(next);
  }
  return Place{std::move(folder), std::move(parts.back())};
}

// True, with errno at the cause, when the name lies where the folder could not be read as it opened.
bool IsKeptAsItIs(std::string_view name) {
  if (!unreadable || !name.starts_with(keptBelow)) return false;
  errno = unreadable->Cause;
  return true;
}

// Why what is in the open folder cannot be looked up, or 0.
int WhyNotSearchable(int folder) {
  struct stat status {};
  return fstatat(folder, ".", &status, 0) == 0 ? 0 : errno;
}

// The first folder on the way to `path`, the path itself included, that stands but cannot be read, and why; nothing
// when the path is a folder that can be read, which `opened` then holds, or is not there yet.
std::optional<DataFolder::Fault> FaultOnTheWay(const std::string& path, Descriptor& opened) {
  std::string way = path.starts_with('/') ? "/" : "";
  for (const std::string& part : PartsOf(path)) {
    if (part.empty()) continue;  // of a doubled or a last slash
    const std::string next = way + (way.empty() || way.ends_with('/') ? "" : "/") + part;
    struct stat status {};
    if (stat(next.c_str(), &status) != 0) {
      const int cause = errno;
      if (cause == ENOENT && lstat(next.c_str(), &status) != 0) return std::nullopt;  // not there yet
      // A folder that may not be searched is at fault, not what it hides.
      if (cause == EACCES) return DataFolder::Fault{way.empty() ? "." : way, cause};
      return DataFolder::Fault{next, cause};  // ENOENT: a link that leads nowhere
    }
    if (!S_ISDIR(status.st_mode)) return DataFolder::Fault{next, ENOTDIR};
    way = next;
  }
  opened = Descriptor(open(way.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!opened) return DataFolder::Fault{way, errno};
  if (const int cause = WhyNotSearchable(opened.Get())) return DataFolder::Fault{way, cause};
  return std::nullopt;
}

// Looks at the folder and the preferences' folder in it as they stand, before anything is written there.
void LookBeforeWriting() {
  unreadable.reset();
  keptBelow.clear();
  if (dataFolder.empty()) return;
  Descriptor folder;
  unreadable = FaultOnTheWay(dataFolder, folder);
  if (unreadable) return;
  if (!folder) {
    std::error_code ignored;  // shows as failed writes
    fs::create_directories(dataFolder, ignored);
    return;
  }
  const std::string preferences = (fs::path(dataFolder) / kPreferencesFolder).lexically_normal();
  const Descriptor inside(openat(folder.Get(), kPreferencesFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  const int cause = inside ? WhyNotSearchable(inside.Get()) : errno == ENOENT ? 0 : errno;
  if (cause != 0) {
    unreadable = DataFolder::Fault{preferences, cause};
    keptBelow = std::string(kPreferencesFolder) + "/";
  }
}

// Clears the name of whatever stands there that is not a file being written: a link is removed, not followed.
void Clear(int folder, const std::string& name) {
  if (unlinkat(folder, name.c_str(), 0) != 0 && errno == EISDIR) unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

// A new file of our own, never one that stood there before; its name comes back in `name`.
Descriptor CreateFresh(int folder, std::string& name) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  Clear(folder, name);
  Descriptor file(openat(folder, name.c_str(), kFlags, 0644));
  if (file || errno != EEXIST) return file;
  // Something that cannot be removed, such as a folder with files in it. A kill now leaves one more file behind,
  // which is rare enough to leave to the player.
  std::random_device entropy;
  const std::string stem = name;
  for (int attempt = 0; attempt < kUniqueNameTries && !file && errno == EEXIST; ++attempt) {
    name = fmt::format("{}-{:08x}", stem, entropy());
    file = Descriptor(openat(folder, name.c_str(), kFlags, 0644));
  }
  return file;
}

bool WriteAndSync(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;
      return false;
    }
    content.remove_prefix(std::size_t(written));
  }
  return fsync(file) == 0;
}

// Into the place of an empty folder as well, which the name could only have been given from outside.
bool Rename(int folder, const std::string& from, const std::string& to) {
  if (renameat(folder, from.c_str(), folder, to.c_str()) == 0) return true;
  if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) return false;
  const int cause = errno;
  if (unlinkat(folder, to.c_str(), AT_REMOVEDIR) != 0) {
    errno = cause;
    return false;
  }
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

// Any key gives a plain file name, and no two give the same.
std::string FileOf(std::string_view key) {
  std::string name = std::string(kPreferencesFolder) + "/";
  for (const unsigned char c : key) {
    const bool isPlain = (c < 128 && std::isalnum(c)) || c == '_' || c == '-';
    name += isPlain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
  }
  return name + ".txt";
}

// The writes and removals asked behind the game. Its thread runs while there is something to do and ends when there
// is nothing, and is joined by the next that is asked or by an await.
class Behind {
 public:
  Behind() = default;
  Behind(const Behind&) = delete;
  Behind& operator=(const Behind&) = delete;

  void Ask(std::string name, std::optional<std::string> content) {
    const std::lock_guard lock(mutex);
    std::erase_if(waiting, [&](const Asked& asked) { return asked.Name == name; });
    waiting.push_back({std::move(name), std::move(content)});
    if (isRunning) return;
    if (thread.joinable()) thread.join();  // it has nothing left to do, and needs the lock no more
    try {
      thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      return;  // no thread can be had now: the next that is asked tries again, and an await writes on its own thread
    }
    isRunning = true;  // before the thread can take the lock
  }

  // What was last asked of the name that has not landed: nothing when nothing is under way, and an empty text for a
  // removal.
  std::optional<std::optional<std::string>> Find(std::string_view name) {
    const std::lock_guard lock(mutex);
    const auto asked = std::find_if(waiting.rbegin(), waiting.rend(), [&](const Asked& a) { return a.Name == name; });
    if (asked != waiting.rend()) return asked->Content;
    if (current && current->Name == name) return current->Content;
    return std::nullopt;
  }

  void Await() {
    std::unique_lock lock(mutex);
    landed.wait(lock, [this] { return !isRunning; });
    const bool isLeft = !waiting.empty();  // asked when no thread could be started
    isRunning = isLeft;
    lock.unlock();
    if (thread.joinable()) thread.join();
    if (isLeft) Run();
  }

 private:
  struct Asked {
    std::string Name;
    std::optional<std::string> Content;  // nothing for a removal
  };

  void Run() {
    std::unique_lock lock(mutex);
    while (!waiting.empty()) {
      current = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();  // `current` changes only under the lock, so it may be read meanwhile
      try {
        if (current->Content) {
          std::ignore = DataFolder::Write(current->Name, *current->Content);
        } else {
          DataFolder::Remove(current->Name);
        }
      } catch (const std::exception&) {  // as a failure: what stood stays
      }
      lock.lock();
      current.reset();
    }
    isRunning = false;
    landed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable landed;
  std::deque<Asked> waiting;
  std::optional<Asked> current;
  bool isRunning = false;
  std::thread thread;
};

// Made as the first folder opens, before any thread that reads the folder starts, and never freed: the save
// writer's thread may read through it as the program ends. What was asked lands at exit. A forked child has no thread
// of the parent's, and the lock may stand as the parent's thread left it: the child leaves that one behind.
Behind* behind = nullptr;

void AwaitBehindAtExit() { behind->Await(); }
void LeaveTheParentsBehind() { behind = new Behind; }

std::optional<std::optional<std::string>> AskedBehind(std::string_view name) {
  return behind ? behind->Find(name) : std::nullopt;
}

}  // namespace

void DataFolder::WriteBehind(std::string_view name, std::string content) {
  if (!behind) Fail("no data folder is open");
  behind->Ask(std::string(name), std::move(content));
}

void DataFolder::RemoveBehind(std::string_view name) {
  if (!behind) Fail("no data folder is open");
  behind->Ask(std::string(name), std::nullopt);
}

void DataFolder::AwaitBehind() {
  if (behind) behind->Await();
}

void DataFolder::Open(std::string folder) {
  if (!behind) {
    behind = new Behind;
    pthread_atfork(nullptr, nullptr, LeaveTheParentsBehind);
    std::atexit(AwaitBehindAtExit);
  }
  behind->Await();  // into the folder it was asked for
  dataFolder = std::move(folder);
  LookBeforeWriting();
}

const std::optional<DataFolder::Fault>& DataFolder::Unreadable() { return unreadable; }

std::string DataFolder::PathOf(std::string_view name) {
  if (dataFolder.empty()) Fail("no data folder is open");
  return dataFolder + "/" + std::string(name);
}

bool DataFolder::Exists(std::string_view name) {
  if (const auto asked = AskedBehind(name)) return asked->has_value();
  const std::optional<Place> place = PlaceOf(name, false);
  struct stat status {};
  return place && fstatat(place->Folder.Get(), place->Name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  if (auto asked = AskedBehind(name)) return *std::move(asked);
  const std::optional<Place> place = PlaceOf(name, false);
  if (!place) return std::nullopt;
  // Not blocking keeps a pipe from holding the game; only a plain file is read.
  const Descriptor file(
      openat(place->Folder.Get(), place->Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!file || fstat(file.Get(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  const auto tooLarge = [] {
    errno = EFBIG;
    return std::nullopt;
  };
  if (std::uintmax_t(status.st_size) > kLargestFile) return tooLarge();
  std::string bytes;
  bytes.reserve(std::size_t(status.st_size));
  for (char chunk[kReadChunk];;) {
    const ssize_t count = read(file.Get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(chunk, std::size_t(count));
    if (bytes.size() > kLargestFile) return tooLarge();
  }
}

bool DataFolder::Write(std::string_view name, std::string_view content) {
  if (IsKeptAsItIs(name)) return false;
  std::optional<Place> place = PlaceOf(name, true);
  if (!place) return false;
  const int folder = place->Folder.Get();
  std::string temporary = place->Name + ".new";
  Descriptor file = CreateFresh(folder, temporary);
  if (!file) return false;
  bool isWritten = WriteAndSync(file.Get(), content);
  int cause = errno;
  if (close(file.Release()) != 0 && isWritten) {
    isWritten = false;
    cause = errno;
  }
  if (isWritten && !Rename(folder, temporary, place->Name)) {
    isWritten = false;
    cause = errno;
  }
  if (!isWritten) {
    unlinkat(folder, temporary.c_str(), 0);
    errno = cause;
    return false;
  }
  fsync(folder);  // makes the rename survive a power cut
  return true;
}

bool DataFolder::Remove(std::string_view name) {
  if (IsKeptAsItIs(name)) return false;
  const std::optional<Place> place = PlaceOf(name, false);
  if (!place) return errno == ENOENT;
  return unlinkat(place->Folder.Get(), place->Name.c_str(), 0) == 0 || errno == ENOENT;
}

bool Preferences::Has(std::string_view key) { return DataFolder::Exists(FileOf(key)); }
std::optional<std::string> Preferences::Get(std::string_view key) { return DataFolder::Read(FileOf(key)); }
bool Preferences::Set(std::string_view key, std::string_view text) { return DataFolder::Write(FileOf(key), text); }
bool Preferences::Remove(std::string_view key) { return DataFolder::Remove(FileOf(key)); }

// Whatever stands at the key moves as it is, a link as a link, and takes the place of whatever stood at the new key.
bool Preferences::Move(std::string_view key, std::string_view newKey) {
  if (IsKeptAsItIs(FileOf(key)) || IsKeptAsItIs(FileOf(newKey))) return false;
  const std::optional<Place> from = PlaceOf(FileOf(key), false), to = PlaceOf(FileOf(newKey), false);
  if (!from || !to) return false;
  if (renameat(from->Folder.Get(), from->Name.c_str(), to->Folder.Get(), to->Name.c_str()) != 0) return false;
  fsync(to->Folder.Get());
  return true;
}

}  // namespace engine
