#pragma once

namespace skarn {

// One run of the game. Make it after the engine and end it before: it starts every hub afresh and launches the
// application, so a process may run the game many times.
class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();
};

}  // namespace skarn
