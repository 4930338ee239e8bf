#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
namespace skarn {
class BeastSpirit;
}

namespace playtest {

using namespace skarn;

class Session;

enum class Tab { Lobby, Gear, Upgrade, Rewards, Shop };

// All that the bot can do. Every action takes the time that it would take a quick player.
class Hand {
 public:
  explicit Hand(Session& session) : session(session) {}

  // Once both machines run, an idle player leaves summoning and merging to them.
  bool IsIdle = false;

  // These give false, and do nothing, when a player could not do it now.
  bool Click(Button* button);
  bool Click(std::string_view path);
  bool Open(Tab tab, std::string_view subTab = {});
  bool Carry(BeastSpirit& beast, Vec2 worldTarget);

  void TapAt(Vec2 screen);
  void Drag(const Node& from, Vec2 screenTarget);
  void Wait(double seconds);

  // Answers windows and sits through videos until the screen is the player's again.
  enum class Yes { Left, Right };  // a question about throwing something away has its yes on the left
  void ClearScreen(Yes yes = Yes::Right);
  static bool IsScreenClear();

  static Vec2 OnScreen(Vec2 lobbyPoint);
  static Vec2 OnScreen(const Node& lobbyWidget);

 private:
  Session& session;
};

}  // namespace playtest
