#include "playtest/Profile.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "engine/render/Renderer.h"
#include "engine/system/Application.h"
#include "playtest/Session.h"
#include "playtest/bot/Hand.h"

namespace playtest {
namespace {

class Stopwatch {
 public:
  template <class Work>
  void Time(Work work) {
    const std::clock_t start = std::clock();
    work();
    const double milliseconds = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
    ++count;
  }

  double Mean() const { return total / std::max(count, 1); }
  double Longest() const { return longest; }

 private:
  double total = 0, longest = 0;
  int count = 0;
};

}  // namespace

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Profile(Session& session, double seconds) {
  Renderer renderer;
  renderer.Compose(kScreenSize);  // loads the fonts and pictures
  Stopwatch steps, drawLists;
  int mostDrawCalls = 0;
  for (const double end = session.Seconds() + seconds; session.Seconds() < end && !Application::QuitRequested();) {
    Hand(session).ClearScreen();
    steps.Time([&] { session.Step(); });
    drawLists.Time([&] { renderer.Compose(kScreenSize); });
    mostDrawCalls = std::max(mostDrawCalls, int(renderer.CountDrawCalls()));
  }
  fmt::print(R"(profile {{"step_ms":{:.3f},"longest_step_ms":{:.2f},"draw_list_ms":{:.3f},"most_draw_calls":{}}})"
             "\n",
             steps.Mean(), steps.Longest(), drawLists.Mean(), mostDrawCalls);
}

}  // namespace playtest
