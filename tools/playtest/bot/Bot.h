#pragma once

namespace playtest {

class Session;

// A sensible player. It reads the game's state but acts only by gestures, or by clicking a button that is shown and
// enabled. It plays until `stage` is cleared, and fails if `hours` of simulated time pass first. With `reportMinutes`
// above 0 it prints its progress that often, as "progress" and one line of JSON. An idle bot leaves the floor to the
// machines once it has both.
void PlayUntilCleared(Session& session, int stage, double hours, double reportMinutes, bool isIdle = false);

}  // namespace playtest
