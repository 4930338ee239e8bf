#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/system/StopSignals.h"
#include "support/Program.h"

namespace playtest {
namespace {

using engine::Program;
using engine::StopSignals;
using engine::TemporaryFolder;

constexpr char kSave[] = PROJECT_FOLDER "/tests/scenarios/saves/middle.json";
constexpr int kStagesBeforeTheStop = 5;
constexpr double kPatience = 60;  // seconds, as a busy machine may take

std::vector<std::string> WithSlowDisk() {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {"LD_PRELOAD=" SLOW_SYNC_LIBRARY, "SLOW_SYNC_MS=40",
          // The sanitizer's library would otherwise have to come first.
          std::string("ASAN_OPTIONS=") + (asan ? asan + std::string(":") : "") + "verify_asan_link_order=0"};
}

std::string ScriptIn(const TemporaryFolder& folder, const std::string& name, const std::string& text) {
  std::ofstream(folder.Path() + "/" + name) << text;
  return folder.Path() + "/" + name;
}

// The best stage cleared, from the bot's "progress {...}" lines: unlike the current stage, which goes back a stage when
// every beast falls, it never goes back.
std::optional<int> StageIn(const std::string& line) {
  if (!line.starts_with("progress ")) return std::nullopt;
  return nlohmann::json::parse(line.substr(9)).at("best_stage").get<int>();
}

std::vector<std::string> TemporariesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() == ".new") found.push_back(file.path().filename());
  }
  return found;
}

class Stopping : public testing::TestWithParam<int> {};

// Stopped in the world, with a save of a later stage still on its way to the disk, the game closes as by its window:
// it waits for that save, saves once more, and the next start loads it with nothing to tell.
TEST_P(Stopping, SavesAllThatWasShownAndLeavesNoTemporary) {
  const TemporaryFolder data, scripts;
  Program game(
      {PLAYTEST_PROGRAM, "--data", data.Path(), "--save", kSave, ScriptIn(scripts, "play.play", "bot 2000 100 0.1\n")},
      WithSlowDisk());
  const std::optional<std::string> first =
      game.ReadUntil([](const std::string& line) { return StageIn(line).has_value(); }, kPatience);
  ASSERT_TRUE(first) << game.Errors();
  const int firstStage = *StageIn(*first);
  ASSERT_TRUE(game.ReadUntil(
      [&](const std::string& line) { return StageIn(line).value_or(0) >= firstStage + kStagesBeforeTheStop; },
      kPatience))
      << game.Errors();
  game.Send(GetParam());
  const std::optional<int> status = game.Wait(kPatience);
  ASSERT_TRUE(status) << "it did not close";
  EXPECT_EQ(engine::DescribeStatus(*status), "exited with " + std::to_string(128 + GetParam())) << game.Errors();
  int shown = 0;
  for (const std::string& line : game.Lines()) shown = StageIn(line).value_or(shown);
  EXPECT_EQ(TemporariesIn(data.Path()), std::vector<std::string>());

  Program next(
      {PLAYTEST_PROGRAM, "--data", data.Path(), ScriptIn(scripts, "look.play", "wait 5\nuntil-gone Popup 0\nstate\n")},
      {});
  const std::optional<int> looked = next.Wait(kPatience);
  ASSERT_TRUE(looked);
  EXPECT_EQ(engine::DescribeStatus(*looked), "exited with 0") << "a notice: " << next.Errors();
  ASSERT_GE(next.Lines().size(), 1u);
  EXPECT_GE(nlohmann::json::parse(next.Lines().front()).at("Score_MaxClearStage").get<int>(), shown);
}

// A script that comes line by line, from a terminal or a pipe, leaves playtest waiting to read between its lines; a
// stop there ends the script and closes the game as its end would.
TEST(StoppingBetweenLines, EndsTheWaitForTheNextLineAndCloses) {
  const TemporaryFolder data, scripts;
  const std::string pipe = scripts.Path() + "/lines.play";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Its standard input, as from a terminal or `... | playtest -`.
  Program game(
      {"/bin/sh", "-c", R"(exec "$0" --data "$1" --save "$2" - <"$3")", PLAYTEST_PROGRAM, data.Path(), kSave, pipe},
      {});
  int writer = -1;
  for (int tries = 0; writer < 0 && tries < kPatience * 100; ++tries) {
    writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // fails until playtest opens it to read
    if (writer < 0) usleep(10'000);
  }
  ASSERT_GE(writer, 0) << game.Errors();
  const std::string line = "enter\nstate\n";
  ASSERT_EQ(write(writer, line.data(), line.size()), ssize_t(line.size()));
  ASSERT_TRUE(
      game.ReadUntil([](const std::string& out) { return out.find("\"Score_CurrentStage\"") != out.npos; }, kPatience))
      << game.Errors();
  game.Send(SIGHUP);
  const std::optional<int> status = game.Wait(kPatience / 2);
  close(writer);
  ASSERT_TRUE(status) << "it went on waiting for a line";
  EXPECT_EQ(engine::DescribeStatus(*status), "exited with " + std::to_string(128 + SIGHUP)) << game.Errors();
  ASSERT_FALSE(game.Lines().empty());
  EXPECT_TRUE(game.Lines().back().starts_with("{\"frames\":")) << "closed as at the script's end";
}

INSTANTIATE_TEST_SUITE_P(EachStopSignal, Stopping, testing::Values(SIGHUP, SIGQUIT, SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) { return StopSignals::NameOf(signal.param); });

}  // namespace
}  // namespace playtest
