#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's own files. A write is a fresh temporary file, sync, rename; on failure it leaves the old file and gives
// false with errno telling why. Nothing inside the folder is reached through a link: a link, a pipe or a folder where
// a file belongs reads as no file, as does a file far larger than any of the game's (errno EFBIG), and a write
// replaces it, never touching what a link points at. The folder's own path may run through links. Reading, writing
// and removing may be done from any thread, but not of one name from two at once; opening is the main thread's.
//
// A folder that is not there yet is made as it opens. One that stands but cannot be read (not opened, listed or
// searched, or its path ends in a file or in a link that leads nowhere), or whose preferences' folder cannot be, is
// left as it is for as long as it is open: what it holds could not be seen, so nothing may replace it. Every write,
// removal and move in it then fails with errno at the fault's cause.
class DataFolder {
 public:
  // Where reading stopped: the folder at fault, as the player would look for it, and why, as an errno value: EACCES
  // or EPERM (no permission), ENOTDIR or ELOOP (a file or a link stands there), ENOENT (a link that leads nowhere),
  // or whatever the disk reported.
  struct Fault {
    std::string Folder;
    int Cause = 0;
  };

  static void Open(std::string folder);
  // Nothing when the folder as it was opened could be read, or was not there yet.
  static const std::optional<Fault>& Unreadable();
  static std::string PathOf(std::string_view name);
  static bool Exists(std::string_view name);                      // anything at all stands there
  static std::optional<std::string> Read(std::string_view name);  // only a plain file, and never waits
  [[nodiscard]] static bool Write(std::string_view name, std::string_view content);
  static bool Remove(std::string_view name);  // true when it is gone, or never was

  // For small files that the game can do without until they land, such as settings and markers, changed in play: a
  // write syncs the file and its folder, which on a busy disk takes longer than a frame. One thread writes and removes
  // them behind the game in the order asked, each file whole as Write leaves it; one still waiting gives way to a
  // newer for the same name. Read and Exists give what was asked at once. A failure is told to nobody and leaves what
  // stood on disk. Asked and awaited from the main thread; opening a folder and the program's exit await it too. A
  // name written behind is written only so: a Write of it at the same time would race for its temporary name.
  static void WriteBehind(std::string_view name, std::string content);
  static void RemoveBehind(std::string_view name);
  static void AwaitBehind();
};

// Stored texts by key, each in a file of its own in the data folder, written at once.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static std::optional<std::string> Get(std::string_view key);
  [[nodiscard]] static bool Set(std::string_view key, std::string_view text);
  // Without reading it: whatever stands at the key, a link or a pipe too, moves as it is and replaces what stood at the
  // new key.
  [[nodiscard]] static bool Move(std::string_view key, std::string_view newKey);
  static bool Remove(std::string_view key);
};

}  // namespace engine
