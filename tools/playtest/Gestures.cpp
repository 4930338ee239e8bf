/*
 * Plays a finger, a wheel and a keyboard by feeding input and then stepping frames, so that the
 * game sees each change before the next. The position is kept between calls: a move starts where
 * the last gesture ended, and a release happens there.
 */
#include "playtest/Gestures.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollList.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kTapSeconds = 0.06f;
constexpr float kLongestStroke = 0.7f;  // of a list's length
constexpr float kInViewSlack = 2;

// How far the row must move along the axis to lie within the view; a longer row need only fill it.
float WayIntoView(const Rect& row, const Rect& view, int axis) {
  // Zero if the row lies inside. A row from 0 to 10 and a view from 20 to 100 allow ways from 20
  // to 90, and the shortest, 20, is taken.
  const float forMin = view.Min[axis] - row.Min[axis], forMax = view.Max[axis] - row.Max[axis];
  return Clamp(0.0f, std::min(forMin, forMax), std::max(forMin, forMax));
}

}  // namespace

Gestures::Gestures(Action stepFrame, int framesPerSecond)
    : stepFrame(std::move(stepFrame)), framesPerSecond(framesPerSecond) {}

// At least one frame, so a gesture of 0 seconds is still seen by the game.
int Gestures::FramesIn(float seconds) const { return std::max(RoundToInt(seconds * float(framesPerSecond)), 1); }

void Gestures::Rest(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) stepFrame();
}

void Gestures::Press(Vec2 place) {
  Input::FeedPress(position = place);
  stepFrame();
}

void Gestures::MoveTo(Vec2 place, float seconds) {
  const Vec2 start = position;
  for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
    // Counts from 1, so the last frame lands exactly on the place.
    Input::FeedMove(position = Lerp(start, place, float(frame) / float(count)));
    stepFrame();
  }
}

void Gestures::Release() {
  Input::FeedRelease(position);
  stepFrame();
}

void Gestures::Tap(Vec2 place) { Hold(place, kTapSeconds); }

void Gestures::Hold(Vec2 place, float seconds) {
  Press(place);
  Rest(seconds);
  Release();
}

void Gestures::Drag(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to);
  Rest(kSettleSeconds);
  Release();
}

void Gestures::Wheel(Vec2 place, float notchesUp) {
  Input::FeedWheel(position = place, notchesUp);
  stepFrame();
}

void Gestures::Strike(Key key) {
  for (const bool isDown : {true, false}) {
    Input::FeedKey(key, isDown);
    stepFrame();
  }
}

void Gestures::ScrollTo(const Node& target) {
  const Ref<const Node> row = &target;
  const Ref<ScrollList> list = row->GetInParents<ScrollList>();
  if (!list) Fail(row->Path() + " is in no scroll list");
  const int axis = list->Horizontal ? 0 : 1;
  // Infinity lets the first round pass the test for progress below.
  for (float formerWay = INFINITY;;) {
    const std::optional<Rect> view = VisibleArea(list->Owner());
    if (!view) Fail("the list around " + row->Path() + " is not visible");
    const float way = WayIntoView(UnclippedArea(*row), *view, axis);
    if (std::abs(way) <= kInViewSlack) return;
    // A stroke that gains no more than one unit means the list has stopped following, so the loop
    // ends.
    if (std::abs(way) > formerWay - 1) {
      // The list's end may leave a little of the row outside.
      if (view->Contains(UnclippedArea(*row).Center())) return;
      Fail("dragging does not bring " + row->Path() + " into view");
    }
    formerWay = std::abs(way);

    Vec2 lead{}, stroke{};
    const float longest = view->Size()[axis] * kLongestStroke;
    // A first jump just past the drag threshold makes the press a drag. The stroke is added after
    // it, so the lead does not shorten it.
    lead[axis] = std::copysign(PointerRouter::kDragThreshold + 1, way);
    stroke[axis] = Clamp(way, -longest, longest);
    // Starts half a stroke before the middle: the longest, 0.7 of the view, runs from 15% to 85%
    // of it, plus the lead.
    Press(view->Center() - stroke / 2.0f);
    MoveTo(position + lead, 0);
    MoveTo(position + stroke);
    // Resting before the release keeps the list from being flung past the row.
    Rest(kSettleSeconds);
    Release();
  }
}

}  // namespace playtest
