#include <fmt/core.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Errors.h"
#include "engine/system/Heap.h"
#include "engine/system/StopSignals.h"
#include "playtest/Commands.h"
#include "playtest/Profile.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

constexpr char kUsage[] =
    "usage: playtest [--data DIR] [--save FILE.json] [--seed N] [--locale de_DE] [--fps 60]\n"
    "                [--scene NAME] [--resources DIR] SCRIPT\n"
    "SCRIPT is a file, or - for standard input, with one command a line:\n";

// Not fmt::print, which throws when the terminal has gone, as it has after a hang-up.
void Tell(std::FILE* stream, const std::string& text) { std::fputs(text.c_str(), stream); }

// A caught error fails the run but lets the script go on, so that a later screenshot can still show what happened.
bool Play(Session& session, Script& script, const std::string& scriptName) {
  const auto attempt = [&](const std::string& place, const auto& action) {
    const int errorsBefore = session.ErrorCount();
    bool held = true;
    try {
      action();
    } catch (const std::exception& failure) {
      Tell(stderr, fmt::format("{}: {}\n", place, failure.what()));
      held = false;
    }
    const int errors = session.ErrorCount() - errorsBefore;
    if (errors > 0) Tell(stderr, fmt::format("{}: the engine caught {} error(s)\n", place, errors));
    std::fflush(stdout);
    return held;
  };

  bool held = attempt(scriptName + ": at the start", [&] { session.Start(); });
  for (std::optional<Line> line; held && (line = script.Next());) {
    held = attempt(fmt::format("{}:{}: {}", scriptName, line->Number, Joined(line->Text)),
                   [&] { RunCommand(session, line->Text); });
  }
  attempt(scriptName + ": at the end", [&] { session.Close(); });
  return held && session.ErrorCount() == 0;
}

int Run(Words arguments) {
  const auto start = std::chrono::steady_clock::now();
  const std::string scriptName = arguments.back();
  arguments.pop_back();
  std::ifstream file;
  if (scriptName != "-") file.open(scriptName);
  if (scriptName != "-" && !file) engine::Fail("cannot read " + scriptName);
  // Read a byte at a time, standard input holds nothing back from the wait for its next line.
  if (!file.is_open()) std::setvbuf(stdin, nullptr, _IONBF, 0);
  Script script(file.is_open() ? static_cast<std::istream&>(file) : std::cin, file.is_open() ? -1 : STDIN_FILENO);

  Options options;
  options.Read(script.TakeOptions(), std::filesystem::path(scriptName).parent_path());
  options.Read(arguments, "");
  Session session(options);
  const bool passed = Play(session, script, scriptName);

  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  Tell(stdout,
       fmt::format(R"({{"frames":{},"game_seconds":{:.2f},"wall_seconds":{:.3f},"errors":{},"peak_rss_mib":{:.1f}}})"
                   "\n",
                   session.Frames(), session.Seconds(), wall.count(), session.ErrorCount(), PeakMemoryMiB()));
  // As a shell tells of a program that the signal ended, though this one ended of itself.
  if (const int signal = engine::StopSignals::Caught()) return 128 + signal;
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
  // A script read from a terminal or a pipe waits in a read between its lines: a stop ends that wait, and the script
  // with it, and the game closes as when the script has run out.
  engine::StopSignals::Catch(engine::StopSignals::Waits::AreCut);
  engine::SetUpHeap();
  if (argc >= 2 && !std::string_view(argv[argc - 1]).starts_with("--")) return playtest::Run({argv + 1, argv + argc});
  playtest::Tell(stderr, playtest::kUsage + playtest::DescribeCommands());
  return 2;
} catch (const std::exception& error) {
  playtest::Tell(stderr, fmt::format("playtest: {}\n", error.what()));
  return 2;
}
