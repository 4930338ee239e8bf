#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "playtest/Gestures.h"
#include "support/EngineTest.h"

namespace skarn {

// The real game with no window. Nothing runs until one of the first three operations starts it.
class GameTest : public EngineTest {
 protected:
  ~GameTest() override;

  // Starts the game, or starts it again on the same data, and steps one frame.
  void Launch();
  // Launches with the consent given, and waits for the start button.
  void OpenTitle();
  // Goes on into the world until the curtain has opened. With no stored save that is the tutorial.
  void EnterWorld();

  // The same for a new player past the tutorial. `edit` changes UserProperty before the world loads.
  void EnterWorldPastTutorial(const std::function<void()>& edit = {});

  // Steps until the condition holds; false when the real seconds run out first.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
  // A node is named as in a playtest. Tap waits a little for it, and throws when no finger can reach it.
  void Tap(const std::string& node);
  bool IsVisible(const std::string& node) const;
  void PressBack();
  void GoAway(double minutes);  // background, clock forward, foreground

  static App& app() { return App::Instance(); }

  playtest::Gestures finger{[this] { Step(); }, 60};

 private:
  void startAndWaitForWorld();

  std::unique_ptr<Game> game;
};

}  // namespace skarn
