#include "support/KillAtSync.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> syncsLeft = 0;  // before the kill; none is due at 0

}  // namespace

void engine::KillAtSync(int nth) { syncsLeft = nth; }

// In place of the C library's, for the code linked into the tests, whichever thread syncs.
extern "C" int fsync(int descriptor) {
  if (syncsLeft.load() > 0 && syncsLeft.fetch_sub(1) == 1) kill(getpid(), SIGKILL);
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}
