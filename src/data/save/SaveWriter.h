#pragma once

#include <string>

namespace skarn {

// Stores saves behind the game, on a thread of its own: writing and syncing the save and its good copy takes 16 to
// 35 ms of wall time on a busy disk, longer than a frame. The record is made and sealed on the main thread, as the
// state is not thread-safe; the thread writes, syncs, checks the record and refreshes the good copy.
//
// Saves land in the order they were made. One still waiting when a newer one comes is dropped for it, as the newer
// holds all that it held. The thread starts with the first save and is joined when the data starts over
// (`Settle`) and at exit; a forked child starts its own. The C library's locale belongs to the whole process and the
// check reads numbers by it, so whatever changes the locale awaits the saves first.
class SaveWriter {
 public:
  // Returns at once. `record` is the save's plain record, which is checked in place of deciphering `sealed` again.
  static void Submit(std::string sealed, std::string record);
  // Until every save handed over is stored or has failed. Tells the player of a failure, as each frame does while
  // saves are under way. False when the last save failed.
  [[nodiscard]] static bool Await();
  // Waits as `Await` does but tells nobody, forgets how the saves went and ends the thread: for starting the data
  // over.
  static void Settle();
};

}  // namespace skarn
