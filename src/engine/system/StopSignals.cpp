#include "engine/system/StopSignals.h"

#include <signal.h>
#include <string.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace engine {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<int> caught = 0;
std::atomic<bool> hasQuitOnce = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a handler may touch only lock-free atomics");

void OnStop(int signal) {
  const int cause = errno;
  int none = 0;
  caught.compare_exchange_strong(none, signal);
  if (signal == SIGQUIT && hasQuitOnce.exchange(true)) {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigaction(SIGQUIT, &usual, nullptr);
    raise(SIGQUIT);  // delivered as the handler returns
  }
  errno = cause;
}

// A handler, not SIG_IGN, which a program started from here would inherit.
void OnBrokenPipe(int) {}

void Handle(int signal, void (*handler)(int), bool restarts = true) {
  struct sigaction action {};
  action.sa_handler = handler;
  // Restarted, reads and waits on whichever thread go on as though nothing had happened.
  action.sa_flags = restarts ? SA_RESTART : 0;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::Catch(Waits waits) {
  for (const int signal : kStopSignals) Handle(signal, OnStop, waits == Waits::GoOn);
  Handle(SIGPIPE, OnBrokenPipe);
}

void StopSignals::Release() {
  for (const int signal : kStopSignals) Handle(signal, SIG_DFL);
  Handle(SIGPIPE, SIG_DFL);
}

int StopSignals::Caught() { return caught.load(); }

std::string StopSignals::NameOf(int signal) {
  const char* name = sigabbrev_np(signal);
  return name ? std::string("SIG") + name : "signal " + std::to_string(signal);
}

}  // namespace engine
