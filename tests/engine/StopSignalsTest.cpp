#include "engine/system/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "support/Program.h"

namespace engine {
namespace {

// In a child process, which keeps the handlers out of the other tests. A closing terminal and its shell each send
// SIGHUP, so repeats must change nothing; only a second SIGQUIT ends the program, for its core dump.
TEST(StopSignals, MarkTheFirstAndLetOnlyASecondQuitEndTheProgram) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    StopSignals::Catch();
    raise(SIGHUP);
    raise(SIGHUP);
    raise(SIGTERM);
    if (StopSignals::Caught() != SIGHUP) _exit(3);
    int ends[2];
    if (pipe(ends) != 0) _exit(4);
    close(ends[0]);
    if (write(ends[1], "x", 1) != -1 || errno != EPIPE) _exit(5);  // the reader has gone
    // A program started from here gets the usual handling back, and a broken pipe ends it.
    const int started = system("kill -PIPE $$");
    if (!WIFSIGNALED(started) || WTERMSIG(started) != SIGPIPE) _exit(6);
    raise(SIGQUIT);
    if (StopSignals::Caught() != SIGHUP) _exit(8);
    raise(SIGQUIT);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(DescribeStatus(status), "ended by SIGQUIT");
}

class StoppingTheWindow : public testing::TestWithParam<int> {};

// As closing the window: the game closes of itself, and the program exits well.
TEST_P(StoppingTheWindow, ClosesTheGameAsItsCloseButtonDoes) {
  const TemporaryFolder home;
  // The leak checker cannot name the GL libraries that SDL unloads before the end, nor so pass over their caches.
  const char* asan = std::getenv("ASAN_OPTIONS");
  Program game(
      {GAME_PROGRAM},
      {"XDG_DATA_HOME=" + home.Path(), "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "REPORT_FIRST_SWAP=1",
       std::string("ASAN_OPTIONS=") + (asan ? asan + std::string(":") : "") + "detect_leaks=0"});
  ASSERT_TRUE(game.AwaitErrors("first swap", 60)) << game.Errors();
  game.Send(GetParam());
  const std::optional<int> status = game.Wait(30);
  ASSERT_TRUE(status) << "it did not close";
  EXPECT_EQ(DescribeStatus(*status), "exited with 0") << game.Errors();
  EXPECT_EQ(game.Errors().find("error"), std::string::npos) << game.Errors();
}

INSTANTIATE_TEST_SUITE_P(EachStopSignal, StoppingTheWindow, testing::Values(SIGHUP, SIGQUIT, SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) { return StopSignals::NameOf(signal.param); });

}  // namespace
}  // namespace engine
