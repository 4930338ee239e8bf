/*
 * Queues pointer and key events as they are fed and plays them into one shared state at the start
 * of each frame. The queries read that state, comparing it with the frame before to find presses
 * and releases. BeginFrame must run once a frame, since a press or release shows only until the
 * next call. Events it leaves in a queue wait for later frames in their order.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>

#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

struct PointerChange {
  enum class Kind { Press, Move, Release, Wheel };

  Kind What;
  Vec2 Where;
  float Notches = 0;
};

struct KeyChange {
  Key Which;
  bool IsDown;
};

using KeySet = std::bitset<std::size_t(Key::Z) + 1>;

struct State {
  std::deque<PointerChange> PointerQueue;
  Vec2 Position{};
  TouchForce Force;
  bool IsHeld = false, WasHeld = false;
  PointerRouter Router;

  std::deque<KeyChange> KeyQueue;
  KeySet Keys, FormerKeys;
} state;

// Takes changes up to and including the first that moves the finger on or off the screen.
void TakePointerChanges() {
  using Kind = PointerChange::Kind;
  state.WasHeld = state.IsHeld;
  // With Press, Move, Release queued, one frame takes the Press and the next takes the Move and
  // the Release.
  while (!state.PointerQueue.empty() && state.IsHeld == state.WasHeld) {
    const PointerChange change = state.PointerQueue.front();
    state.PointerQueue.pop_front();
    state.Position = change.Where;
    if (change.What == Kind::Wheel) PointerRouter::Wheel(change.Where, change.Notches);
    if (change.What == Kind::Press || change.What == Kind::Release) state.IsHeld = change.What == Kind::Press;
  }
}

// A key changes at most once a frame, so the shortest stroke is still seen.
void TakeKeyChanges() {
  state.FormerKeys = state.Keys;
  for (; !state.KeyQueue.empty(); state.KeyQueue.pop_front()) {
    const auto key = std::size_t(state.KeyQueue.front().Which);
    // A second change of one key stops the whole queue, not just that key, so strokes keep their
    // order.
    if (state.Keys[key] != state.FormerKeys[key]) return;
    state.Keys[key] = state.KeyQueue.front().IsDown;
  }
}

}  // namespace

bool Input::PointerPressed() { return state.IsHeld && !state.WasHeld; }
bool Input::PointerHeld() { return state.IsHeld; }
bool Input::PointerReleased() { return !state.IsHeld && state.WasHeld; }
Vec2 Input::PointerPosition() { return state.Position; }
TouchForce Input::PointerForce() { return state.Force; }

bool Input::KeyPressed(Key key) { return KeyHeld(key) && !state.FormerKeys[std::size_t(key)]; }
bool Input::KeyHeld(Key key) { return state.Keys[std::size_t(key)]; }
bool Input::KeyReleased(Key key) { return !KeyHeld(key) && state.FormerKeys[std::size_t(key)]; }

void Input::FeedPress(Vec2 screen) { state.PointerQueue.push_back({PointerChange::Kind::Press, screen}); }
void Input::FeedMove(Vec2 screen) { state.PointerQueue.push_back({PointerChange::Kind::Move, screen}); }
void Input::FeedRelease(Vec2 screen) { state.PointerQueue.push_back({PointerChange::Kind::Release, screen}); }
// Not queued: it shows at once, even ahead of a press still waiting.
void Input::FeedForce(TouchForce force) { state.Force = force; }
void Input::FeedWheel(Vec2 screen, float notchesUp) {
  state.PointerQueue.push_back({PointerChange::Kind::Wheel, screen, notchesUp});
}
void Input::FeedKey(Key key, bool down) { state.KeyQueue.push_back({key, down}); }

void Input::BeginFrame() {
  // Keys go first, so whatever the router calls already sees this frame's keys.
  TakeKeyChanges();
  TakePointerChanges();
  if (PointerPressed()) {
    state.Router.Press(state.Position);
  } else if (PointerReleased()) {
    // Cleared before the router is told, so the force already reads 0 during the release.
    state.Force = {};
    state.Router.Release(state.Position);
  } else if (PointerHeld()) {
    state.Router.Hold(state.Position);
  }
}

// Events still queued are dropped too.
void Input::Reset() { state = {}; }

}  // namespace engine
