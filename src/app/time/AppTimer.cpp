#include "app/time/AppTimer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

void AppStopWatch::Resume(float fResumeTime) {
  elapsedTime = fResumeTime;
  state = eAppTimerState::Resume;
}

void AppStopWatch::Reset() {
  elapsedTime = 0;
  state = eAppTimerState::Reset;
}

// The entry is only blanked, as the timer may be in the middle of its pass.
ITimer::~ITimer() { std::ranges::replace(AppTimer::timers(), this, static_cast<ITimer*>(nullptr)); }

REGISTER_COMPONENT(AppTimer);

// Never destroyed: a timer that a hub holds may outlive other statics.
std::vector<ITimer*>& AppTimer::timers() {
  static auto* const registered = new std::vector<ITimer*>;
  return *registered;
}

void AppTimer::CreateStopWatch(ITimer& timer) {
  timer.Watch = std::make_unique<AppStopWatch>();
  timers().push_back(&timer);
}

void AppTimer::OnFrame() {
  for (std::size_t i = 0; i < timers().size(); ++i) {
    ITimer* timer = timers()[i];
    if (!timer) continue;
    IAppWatch& watch = *timer->Watch;
    if (watch.state == eAppTimerState::Start) {
      watch.elapsedTime += Time::Delta();
      timer->OnTimer(Time::Delta(), watch.elapsedTime);
    } else if (watch.state == eAppTimerState::Resume) {
      watch.Start();
    } else if (watch.state == eAppTimerState::Expire) {
      timers()[i] = nullptr;
    }
  }
  std::erase(timers(), nullptr);
}

}  // namespace skarn
