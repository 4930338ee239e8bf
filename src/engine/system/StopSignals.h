#pragma once

#include <string>

namespace engine {

// SIGINT, SIGTERM, SIGHUP and SIGQUIT: how a user at the terminal, a desktop that logs out, or a terminal, tmux or a
// desktop that closes, asks a program to stop. Caught, each only marks the request, which the program answers as it
// answers the closing of its window: the game saves before it ends. Repeats change nothing, since a closing terminal
// and its shell both send SIGHUP; but a second SIGQUIT ends the program at once with the core dump that the key is for,
// so a program that hangs can still be looked into.
class StopSignals {
 public:
  // As early as the program can: until then they end it as usual. It also keeps SIGPIPE from ending the program when
  // whatever reads its output is gone: writes fail instead. Programs started afterwards get the usual handling of all
  // five back.
  //
  // A signal sent to the program goes to its main thread first, where that thread takes it. With `Waits::AreCut`, a
  // read or a wait that it is in then fails with EINTR, for a program that waits on its input and must hear of a stop
  // there; otherwise they go on.
  enum class Waits { GoOn, AreCut };
  static void Catch(Waits waits = Waits::GoOn);
  // Gives the five their usual handling back, for a program that has nothing left to save.
  static void Release();
  // The first stop signal caught, or 0.
  static int Caught();
  static std::string NameOf(int signal);  // "SIGHUP"
};

}  // namespace engine
