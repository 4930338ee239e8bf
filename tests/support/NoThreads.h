#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace engine {

// In a child process only: leaves too little address space for another thread's stack, and keeps the stacks that
// ended threads left behind in use, so that no thread can start from here on. False where that cannot be had.
inline bool LeaveNoRoomForThreads() {
  long kib = 0;  // of address space in use now
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmSize:";) {
  }
  status >> kib;
  const rlim_t room = (rlim_t(kib) + 7 * 1024) * 1024;  // less than a thread's stack
  const rlimit limit{room, room};
  if (kib == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return false;
  for (int started = 0; started < 64; ++started) {
    try {
      std::thread([] { pause(); }).detach();
    } catch (const std::system_error&) {
      return true;
    }
  }
  return false;
}

// Runs `body` in a child process and gives its exit status: -1 if it did not end within `mostSeconds` (it is then
// killed), -2 if it did not exit of itself. `body` returns the status to exit with.
template <class Body>
int StatusInChild(Body body, int mostSeconds) {
  const pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) _exit(body());
  int status = 0;
  for (int waits = 0; waitpid(child, &status, WNOHANG) == 0; ++waits) {
    if (waits == mostSeconds * 1000) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    usleep(1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

}  // namespace engine
