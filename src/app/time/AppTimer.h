#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace skarn {

enum class eAppTimerState { Start, Stop, Resume, Reset, Expire };

// A stopwatch on game time.
class AppStopWatch {
 public:
  eAppTimerState state = eAppTimerState::Stop;
  float elapsedTime = 0;

  void Start() { state = eAppTimerState::Start; }
  void Stop() { state = eAppTimerState::Stop; }
  void Resume(float fResumeTime);  // counts on from there after one idle frame
  void Reset();
  void Expire() { state = eAppTimerState::Expire; }
  void SetState(eAppTimerState eState) { state = eState; }
};
using IAppWatch = AppStopWatch;

using TimerEventHandler = std::function<void(float fCurrent, float fElapsed)>;

// What the app timer drives. It leaves the timer when its watch expires or it is destroyed.
class ITimer {
 public:
  ITimer() = default;
  ITimer(const ITimer&) = delete;
  ITimer& operator=(const ITimer&) = delete;
  virtual ~ITimer();

  std::unique_ptr<IAppWatch> Watch;        // from AppTimer::CreateStopWatch
  Signal<float, float> TimeAttackUpdater;  // for OnTimer to pass its arguments on

  // Every frame while the watch runs: this frame's step and the time counted.
  virtual void OnTimer(float fCurrent, float fElapsed) = 0;
};

class AppTimer : public Component {
 public:
  // Gives the timer a new, stopped watch.
  static void CreateStopWatch(ITimer& timer);

 private:
  friend class ITimer;

  void OnFrame() override;

  static std::vector<ITimer*>& timers();
};

}  // namespace skarn
