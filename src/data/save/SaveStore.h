#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "data/player/PlayerState.h"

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

 private:
  static inline std::atomic<bool> mustSetAside = false;
  static inline bool isFailing = false;
};

// Tells the player of trouble with the save.
void ShowSaveNotice(int contentText, std::function<void()> onClose);

}  // namespace skarn
