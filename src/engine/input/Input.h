#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Key {
  Escape,
  Space,
  Enter,
  Tab,
  Backspace,
  Delete,
  LeftBracket,
  RightBracket,
  Comma,
  Period,
  RightShift,
  Left,
  Right,
  Up,
  Down,
  Shift,  // the left one, as are Control and Alt
  Control,
  Alt,
  Plus,
  Minus,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};

// How hard the finger presses, where 1 is an ordinary touch. Both are 0 on a screen that cannot tell, as on a desktop.
struct TouchForce {
  float Pressure = 0, Maximum = 0;
};

// The one finger and the keys, as they stand in this frame. Positions are in screen space.
class Input {
 public:
  static bool PointerPressed();  // it came down in this frame
  static bool PointerHeld();
  static bool PointerReleased();
  static Vec2 PointerPosition();
  static TouchForce PointerForce();

  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);

  // The window and the playtest queue events here. A press and its release never fall in the same frame.
  static void FeedPress(Vec2 screen);
  static void FeedMove(Vec2 screen);
  static void FeedRelease(Vec2 screen);
  static void FeedForce(TouchForce force);  // holds until the finger lifts
  static void FeedWheel(Vec2 screen, float notchesUp);
  static void FeedKey(Key key, bool down);

  // Takes this frame's events from the queue and tells colliders and widgets.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
