/*
 * Runs the game in fixed steps without a window and carries its data folder and device clock over
 * from one start to the next. Start builds an engine with the game or a single scene, and waits,
 * absences and gestures then advance it through Step. Close lets the game save, stores the clock
 * and takes the engine down, after which Start may follow again. The constructor only prepares and
 * locks the folder, so Start must come before the first Step.
 */
#include "playtest/Session.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "data/UserProperty.h"
#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Node.h"
#include "engine/system/Application.h"
#include "engine/system/FolderLock.h"
#include "engine/system/StopSignals.h"
#include "engine/system/Storage.h"

namespace playtest {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr char kClockFile[] = "playtest-clock";
constexpr CalendarTime kFirstStart{2030, 1, 1, 12};
constexpr int kMostErrors = 30;

// Read before the engine starts, which opens the same folder.
DateTime StoredClock(const std::string& dataFolder) {
  DataFolder::Open(dataFolder);
  const std::string text = DataFolder::Read(kClockFile).value_or("");
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // A file that is missing, empty or does not begin with a number gives kFirstStart. Text after
  // the digits is ignored.
  return error == std::errc() && end != text.data() ? DateTime{ticks} : DateTime::From(kFirstStart);
}

void StoreSave(const std::string& file) {
  const std::optional<std::string> json = ReadFile(file);
  if (!json) Fail("cannot read " + file);
  if (!skarn::UserProperty::StorePlainSave(*json)) Fail("cannot store the save in " + file);
}

}  // namespace

// Members are built in the order of their declaration, so `options` is already filled when
// `gestures` reads the frame rate from it.
Session::Session(Options given) : options(std::move(given)), gestures([this] { Step(); }, options.FramesPerSecond) {
  if (options.ResourceFolder.empty()) options.ResourceFolder = DefaultResourceFolder();
  if (options.DataFolder.empty()) {
    options.DataFolder = fs::temp_directory_path() / "skarnholt-playtest-XXXXXX";
    // mkdtemp writes the final name over the X's in place. Only a folder made here is owned, and
    // so removed by the destructor.
    if (!mkdtemp(options.DataFolder.data())) Fail("cannot make " + options.DataFolder);
    ownsDataFolder = true;
  }
  // As the game does, so that two runs never save over each other.
  std::error_code ignored;  // a folder that cannot be made fails the saves, as it would in the game
  fs::create_directories(options.DataFolder, ignored);
  // Held until the session is destroyed, so the folder stays taken between a Close and the next
  // Start.
  lock = std::make_unique<FolderLock>(options.DataFolder);
  if (lock->IsHeldByAnother()) Fail(options.DataFolder + " is in use by the game or by another playtest");
}

Session::~Session() {
  // Close still writes into the folder, so it must come before the removal.
  Close();
  std::error_code ignored;
  if (ownsDataFolder) fs::remove_all(options.DataFolder, ignored);
}

void Session::Start() {
  Close();
  engine = std::make_unique<Engine>(EngineOptions{.ResourceFolder = options.ResourceFolder,
                                                  .DataFolder = options.DataFolder,
                                                  .Seed = options.Seed,
                                                  .SimulatedUtc = StoredClock(options.DataFolder),
                                                  .Locale = options.Locale});
  // The exchange empties the option, so only the first Start stores this save. Later ones go on
  // from what the data folder holds.
  if (!options.SaveFile.empty()) StoreSave(std::exchange(options.SaveFile, {}));
  if (options.Scene.empty()) {
    game = std::make_unique<skarn::Game>();
  } else {
    Scenes::LoadNow(options.Scene).SetActive(true);
  }
  Step();
}

void Session::Close() {
  if (!engine) return;
  // The order matters: the game goes to the background while it still lives, the clock is read
  // before the engine ends, and the game goes before the engine. Errors are added up last, so that
  // those reported on the way down count too.
  Guarded([] { Application::SetInBackground(true); });
  if (!DataFolder::Write(kClockFile, std::to_string(Time::UtcNow().Ticks))) Errors::Report("cannot store the clock");
  game.reset();
  engine.reset();
  earlierErrors += Errors::Count();
}

void Session::ClearFrameTimes() {
  timingFrames = true;
  wallTimes.Clear();
  processorTimes.Clear();
  unpreemptedTimes.Clear();
  longestFrame = {};
}

std::string Session::FrameTimesJson() const {
  return fmt::format(
      R"({{"count":{},"wall_ms":{},"processor_ms":{},"longest_frame":{{"processor_ms":{:.2f},"blocked":{},"preempted":{}}},)"
      R"("unpreempted_wall_ms":{}}})",
      wallTimes.Count(), wallTimes.Json(), processorTimes.Json(), longestFrame.ProcessorMs, longestFrame.Blocked,
      longestFrame.Preempted, unpreemptedTimes.Json());
}

int Session::ErrorCount() const { return earlierErrors + (engine ? Errors::Count() : 0); }

void Session::Step() {
  if (const int signal = StopSignals::Caught()) Fail("stopped by " + StopSignals::NameOf(signal));
  if (Application::QuitRequested()) return;
  const auto step = [&] { engine->Step(1.0f / static_cast<float>(options.FramesPerSecond)); };
  if (timingFrames) {
    const FrameCost cost = Measure(step);
    const std::int64_t stage = skarn::UserProperty::CurrentStage.Value();
    // Compared before the time is added, since Longest would otherwise include this frame and the
    // test could never hold.
    if (cost.WallMs > wallTimes.Longest()) longestFrame = cost;
    wallTimes.Add(cost.WallMs, stage);
    processorTimes.Add(cost.ProcessorMs, stage);
    if (cost.Preempted == 0) unpreemptedTimes.Add(cost.WallMs, stage);
  } else {
    step();
  }
  ++frames;
  if (ErrorCount() > kMostErrors) Fail("too many errors");
}

// Rounds to whole frames: at 30 a second, 0.5 seconds are 15 frames and 0.01 seconds are none.
std::int64_t Session::FramesIn(double seconds) const { return RoundToInt64(seconds * options.FramesPerSecond); }

void Session::Wait(double seconds) {
  for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds, double interval) {
  // An interval of 0 would make the remainder below divide by zero; with a stride of 1 the
  // condition is asked before each frame.
  const std::int64_t stride = std::max<std::int64_t>(FramesIn(interval), 1);
  for (std::int64_t frame = 0; frame < FramesIn(seconds); ++frame) {
    if (frame % stride == 0 && condition()) return true;
    Step();
  }
  // Asked once more, so that what the last step brought about still counts, as does a wait of no
  // frames.
  return condition();
}

void Session::GoAway(double minutes) {
  Application::SetInBackground(true);
  // The clock jumps while the game is in the background, so it finds the time gone on its return.
  // Session::Seconds counts frames and grows only by the step below.
  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromMinutes(minutes));
  Application::SetInBackground(false);
  Step();
}

}  // namespace playtest
