#include "playtest/Profile.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/troops/Troop.h"
#include "data/UserProperty.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "playtest/Session.h"
#include "playtest/bot/Hand.h"

namespace playtest {
namespace {

class Stopwatch {
 public:
  // Milliseconds of this thread's processor time that the work took: a save written on another thread does not
  // count, and nor does waiting for the disk.
  template <class Work>
  double Time(Work work) {
    return Add(Measure(work).ProcessorMs);
  }

  double Add(double milliseconds) {
    total += milliseconds;
    longest = std::max(longest, milliseconds);
    ++count;
    return milliseconds;
  }

  double Mean() const { return total / std::max(count, 1); }
  double Longest() const { return longest; }

 private:
  double total = 0, longest = 0;
  int count = 0;
};

// What each draw call of a frame samples: an atlas page as "folder/page-N", or "painted" for glyphs and plain colour.
std::vector<std::string> PagesOf(const Batcher& batcher) {
  std::vector<std::string> pages;
  for (const Batcher::Batch& batch : batcher.Batches()) {
    if (!batch.Source || batch.Source->File.empty()) {
      pages.emplace_back("painted");
    } else {
      const std::filesystem::path file(batch.Source->File);
      pages.push_back((file.parent_path().filename() / file.stem()).string());
    }
  }
  return pages;
}

constexpr int kFramesPerTroopCount = 10;  // a count walks the whole tree
// A draw list is built on one frame in this many, and the step after it is left out of the step's figures: after
// the walk over the whole tree the next step takes a quarter to a third longer.
constexpr int kFramesPerDrawList = 5;

int TroopsStanding() {
  return int(std::ranges::count_if(World::Root().GetAllInChildren<skarn::Troop>(),
                                   [](const skarn::Troop* troop) { return troop->IsWreckAlive(); }));
}

}  // namespace

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Profile(Session& session, double seconds, const std::string& worstFramePng) {
  Renderer renderer;
  renderer.Compose(kScreenSize);  // loads the fonts and pictures
  Stopwatch steps, stepsAfterDrawList, drawLists;
  double longestStepAt = 0;
  std::int64_t longestStepStage = 0;
  std::vector<std::string> worstFrame;
  int mostTroops = 0;
  bool followsDrawList = false;
  session.ClearFrameTimes();
  for (const double end = session.Seconds() + seconds; session.Seconds() < end && !Application::QuitRequested();) {
    Hand(session).ClearScreen();
    const double longestBefore = std::max(steps.Longest(), stepsAfterDrawList.Longest());
    const double step = (followsDrawList ? stepsAfterDrawList : steps).Time([&] { session.Step(); });
    if (step > longestBefore) {
      longestStepAt = session.Seconds();
      longestStepStage = skarn::UserProperty::CurrentStage.Value();
    }
    if (session.Frames() % kFramesPerTroopCount == 0) mostTroops = std::max(mostTroops, TroopsStanding());
    followsDrawList = session.Frames() % kFramesPerDrawList == 0;
    if (!followsDrawList) continue;
    const Batcher* batcher = nullptr;
    drawLists.Time([&] { batcher = &renderer.Compose(kScreenSize); });
    if (batcher->Batches().size() <= worstFrame.size()) continue;
    worstFrame = PagesOf(*batcher);
    if (!worstFramePng.empty()) Screenshot::Of(*batcher, int(kScreenSize.x), int(kScreenSize.y)).SavePng(worstFramePng);
  }
  fmt::print(
      R"(profile {{"step_ms":{:.3f},"step_after_draw_list_ms":{:.3f},"longest_step_ms":{:.2f},)"
      R"("longest_step_at_s":{:.2f},"longest_step_stage":{},"frames":{},)"
      R"("draw_list_ms":{:.3f},"longest_draw_list_ms":{:.2f},"most_troops":{},"most_draw_calls":{},"its_pages":{}}})"
      "\n",
      steps.Mean(), stepsAfterDrawList.Mean(), std::max(steps.Longest(), stepsAfterDrawList.Longest()), longestStepAt,
      longestStepStage, session.FrameTimesJson(), drawLists.Mean(), drawLists.Longest(), mostTroops, worstFrame.size(),
      worstFrame);
}

}  // namespace playtest
