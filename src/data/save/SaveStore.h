#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "data/player/PlayerState.h"
#include "engine/core/Action.h"

namespace skarn {

// The stored texts: the save, a copy of the last one known to load, and those set aside as unloadable.
class SaveStore {
 public:
  static constexpr const char* kGoodCopyKey = "torelvn_Skarnholt_good";
  static constexpr const char* kSetAsidePrefix = "torelvn_Skarnholt_damaged_";  // then 1, 2, ...

  static std::string Seal(const std::string& json);
  // The state in a sealed or a plain text, when all of it can be read and played. Touches nothing.
  static std::optional<PlayerState> Open(const std::optional<std::string>& stored);

  // A stored copy that loads, as it stands on disk.
  struct Copy {
    std::string Text;
    PlayerState State;
    bool IsGoodCopy = false;
  };
  // Whether anything but the save was ever stored: a good copy or one set aside.
  static bool HasCopies();
  // The first copy that loads: the good copy, the last save known to load, and then those set aside, the latest
  // first, as one set aside may load again once its tables or its permissions are back. Touches nothing.
  static std::optional<Copy> OpenACopy();
  // Stores the copy at the save's name, and as the good copy too when it is not that already, before anything else
  // is saved, so that a kill from here on leaves a save that loads. Not while the unloadable save could not be set
  // aside. On the main thread while the save writer is idle; a failure is told as a failed save.
  static void Restore(const Copy& copy);

  // Keeps the stored save under another key. Until that has worked, `Store` refuses to replace it.
  static void SetAside();
  // Replaces the save whole or not at all, and then the good copy too when `checked`, the same save sealed or plain,
  // loads and plays: so a defect that spoils the live state cannot spoil both copies. Touches only the files and
  // the flag of `SetAside`, so it runs on the save writer's thread, or on the main thread while that is idle.
  // Gives 0 once stored, else the cause of the failure as an errno value.
  [[nodiscard]] static int Store(const std::string& text, const std::string& checked);
  // Tells the player of the first of a run of failures. On the main thread.
  static void Report(int failure);
  // Stores and reports at once, on the main thread while the save writer is idle.
  static bool Write(const std::string& text);
  // The notice's text for a write that failed with this errno: no room, no permission, something in the way, or
  // any other fault of the disk.
  static int WriteFailedText(int cause);
  static void Reset();

  // The data folder or its preferences' folder stood but could not be read as the game started: the save in it may be
  // there, so nothing may replace it in this run. Nothing is saved, and the player is told once, at start.
  static bool IsFolderUnreadable();
  // Shows why the save's folder cannot be read, naming it, and gives true; false, showing nothing, when it can be.
  static bool TellIfFolderUnreadable(engine::Action onClose);
  // The notice's text for a folder that cannot be read for this errno: no permission, not a folder, a link that
  // leads nowhere, or any other fault of the disk.
  static int UnreadableFolderText(int cause);
  // A path as a notice shows it: bytes that are not UTF-8 as U+FFFD, no markup, and one longer than a notice holds
  // cut in its middle, as its ends say the most.
  static std::string ShownPath(std::string_view path);

 private:
  static inline std::atomic<bool> mustSetAside = false;
  static inline bool isFailing = false;
};

// Tells the player of trouble with the save.
void ShowSaveNotice(int contentText, std::function<void()> onClose);

}  // namespace skarn
