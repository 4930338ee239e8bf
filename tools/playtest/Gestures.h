#pragma once

#include "engine/core/Action.h"
#include "engine/input/Input.h"

namespace engine {
class Node;
}

namespace playtest {

// A player's finger and keys. Everything goes through the input queue that the window feeds, and runs the frames
// that it takes. Places are in screen space.
class Gestures {
 public:
  static constexpr float kSettleSeconds = 0.4f;  // a list that is held still this long does not coast

  Gestures(engine::Action stepFrame, int framesPerSecond);

  void Press(engine::Vec2 place);
  void MoveTo(engine::Vec2 place, float seconds = 0.3f);  // in a straight line
  void Rest(float seconds);                               // at least one frame
  void Release();

  void Tap(engine::Vec2 place);
  void Hold(engine::Vec2 place, float seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to);  // rests before it lets go, so nothing is flung
  void Wheel(engine::Vec2 place, float notchesUp);
  void Strike(engine::Key key);

  // Drags the list around a row until the row is in view. Fails when there is none or it does not follow.
  void ScrollTo(const engine::Node& row);

 private:
  int FramesIn(float seconds) const;

  engine::Action stepFrame;
  int framesPerSecond;
  engine::Vec2 position{};
};

}  // namespace playtest
