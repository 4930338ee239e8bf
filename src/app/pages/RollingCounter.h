#pragma once

#include <functional>

#include "app/Prelude.h"
#include "engine/routine/Routine.h"

namespace skarn {

// Rolls a shown amount toward the true one, a step a frame on real time, and stands still during a pause.
class RollingCounter {
 public:
  // Each step closes a share of the gap: BaseShare, plus Speed x the frame's time. Speed grows by Acceleration.
  struct Motion {
    double SnapShare;  // the roll ends once this share of the first gap is left
    double BaseShare, Speed, Acceleration;
  };
  static constexpr Motion kCandy{0.05, 0, 5, 10}, kMeat{0.05, 0, 5, 30}, kGold{0.01, 0.15, 0, 0};

  // Shows the true amount at once.
  RollingCounter(Motion motion, std::function<double()> amount, std::function<void(double shown)> show);
  RollingCounter(const RollingCounter&) = delete;
  RollingCounter& operator=(const RollingCounter&) = delete;
  ~RollingCounter() { rolling.Stop(); }

  void Roll();  // a roll under way picks up the new amount by itself

 private:
  Routine roll();

  Motion motion;
  std::function<double()> amount;
  std::function<void(double)> show;
  double shown = 0;
  RoutineHandle rolling;
};

}  // namespace skarn
