#include <gtest/gtest.h>
#include <sys/wait.h>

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

// The bot reports "progress {...}" lines.
std::optional<int> StageIn(const std::string& line) {
  if (!line.starts_with("progress ")) return std::nullopt;
  return nlohmann::json::parse(line.substr(9)).at("stage").get<int>();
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
  EXPECT_GE(nlohmann::json::parse(next.Lines().front()).at("Score_CurrentStage").get<int>(), shown);
}

INSTANTIATE_TEST_SUITE_P(EachStopSignal, Stopping, testing::Values(SIGHUP, SIGQUIT, SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) { return StopSignals::NameOf(signal.param); });

}  // namespace
}  // namespace playtest
