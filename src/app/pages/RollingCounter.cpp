/*
 * Animates a displayed number with a routine that reads the true amount afresh each frame, so Roll
 * only starts one when none is running.
 */
#include "app/pages/RollingCounter.h"

#include <cmath>

#include "app/App.h"
#include "engine/core/Time.h"

namespace skarn {

RollingCounter::RollingCounter(Motion motion, std::function<double()> amount, std::function<void(double)> show)
    : motion(motion), amount(std::move(amount)), show(std::move(show)), shown(this->amount()) {
  this->show(shown);
}

void RollingCounter::Roll() {
  if (!rolling.IsRunning()) rolling = StartFreeRoutine(roll());
}

Routine RollingCounter::roll() {
  const bool isSteady = motion.BaseShare > 0;
  // With a SnapShare of 0.05 and a gap of 1000, the roll ends once less than 50 is left. The limit
  // is never under 1.
  double limit = std::abs(shown - amount()) * motion.SnapShare;
  limit = std::max(1.0, isSteady ? std::nearbyint(limit) : limit);
  double speed = motion.Speed;
  while (std::abs(shown - amount()) >= limit) {
    co_await NextFrame();
    speed += Time::RealDelta() * motion.Acceleration;
    double step = (amount() - shown) * std::min(1.0, motion.BaseShare + Time::RealDelta() * speed);
    // Rounding can turn a step under 1 into 0, which would stall a steady roll, so it moves by at
    // least 1.
    if (isSteady && std::abs(step) < 1) step = step > 0 ? 1 : -1;
    const double next = shown + std::nearbyint(step);
    if (next == shown && std::abs(step) >= 1) break;  // the step is lost to precision
    shown = next;
    show(shown);
    while (App::Instance().IsPaused()) co_await NextFrame();
  }
  shown = amount();
  show(shown);
}

}  // namespace skarn
