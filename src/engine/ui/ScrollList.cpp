/*
 * Slides a content node along one axis under a finger, the wheel or its own momentum. The offset
 * is not stored as state: each step measures it from the rectangles of content and view, and
 * MoveTo shifts the content by the difference. Pointer phases set the motion, and the late frame
 * acts on it, sampling the velocity during a drag and spending it while coasting. Lengths are in
 * the space of the content's parent, so Content must be set before anything is measured.
 */
#include "engine/ui/ScrollList.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kFriction = 2.5f;  // per second, as are the next two
constexpr float kSpring = 16;
constexpr float kVelocityResponse = 20;
constexpr float kRestingSpeed = 0.03f;  // in views a second
constexpr float kLongestPull = 0.25f;   // beyond an end, in views
constexpr float kWheelStep = 0.18f;     // in views
constexpr float kSlack = 0.01f;

}  // namespace

REGISTER_COMPONENT(ScrollList);

Affine ScrollList::WorldToTrack() const {
  return Content->Parent() ? Content->Parent()->WorldTransform().Inverse() : Affine();
}

Rect ScrollList::ViewArea() const {
  return Content->Parent() == &Owner() ? Owner().LocalRect() : WorldToTrack().Apply(Owner().WorldRect());
}

ScrollList::Span ScrollList::Measure() const {
  const Rect view = ViewArea(), content = Content->LocalTransform().Apply(Content->LocalRect());
  const int axis = Horizontal ? 0 : 1;
  // Content 300 tall in a view 100 tall, its top 40 above the view's, gives Offset 40 and Range
  // 200. Content that fits has Range 0.
  return {.Offset = Horizontal ? view.Min.x - content.Min.x : content.Max.y - view.Max.y,
          .Range = std::max(0.0f, content.Size()[axis] - view.Size()[axis]),
          .View = view.Size()[axis]};
}

// Rows that were added in this frame count already.
ScrollList::Span ScrollList::Settle() {
  StopMovement();
  if (Layout* layout = Content->Get<Layout>(); layout && layout->Enabled()) layout->Arrange();
  return Measure();
}

void ScrollList::MoveTo(float offset) {
  const float step = offset - Measure().Offset;
  Content->SetLocalPosition(Content->LocalPosition() + (Horizontal ? Vec3(-step, 0, 0) : Vec3(0, step, 0)));
}

float ScrollList::NormalizedPosition() const {
  const Span span = Measure();
  // Range 0 would divide by zero; fraction 0 stands in, which a vertical list reports as 1, its
  // top.
  const float fraction = span.Range > 0 ? Clamp01(span.Offset / span.Range) : 0;
  return Horizontal ? fraction : 1 - fraction;
}

void ScrollList::SetNormalizedPosition(float value) {
  MoveTo(Settle().Range * Clamp01(Horizontal ? value : 1 - value));
}

void ScrollList::ScrollTo(const Node& row) {
  const Span span = Settle();
  // A row centred 50 below the middle of a vertical view adds 50 to the offset.
  const Vec2 away = ViewArea().Center() - WorldToTrack().Apply(row.WorldRect().Center());
  MoveTo(Clamp(span.Offset + Along(away), 0.0f, span.Range));
}

void ScrollList::StopMovement() {
  velocity = 0;
  motion = Motion::Resting;
}

void ScrollList::OnDisable() { StopMovement(); }

void ScrollList::OnPointer(Phase phase, const PointerEvent& event) {
  if (!Content) return;
  const Span span = Measure();
  const float finger = Along(Vec2(WorldToTrack().Apply(event.WorldPosition)));
  // A grab takes the speed but not the state: the next late frame lets a coasting list rest, or
  // goes on springing it back from beyond an end.
  if (phase == Phase::Grab) {
    velocity = 0;
  } else if (phase == Phase::BeginDrag) {
    motion = Motion::Dragged;
    // Keeping this difference lets the content follow the finger without a jump at the start.
    grabOffset = span.Offset - finger;
    lastOffset = span.Offset;
  } else if (phase == Phase::Drag && motion == Motion::Dragged) {
    const float wanted = grabOffset + finger, inside = Clamp(wanted, 0.0f, span.Range);
    const float longest = span.View * kLongestPull, pull = wanted - inside;
    // The pull stiffens and never reaches `longest`: in a view of 400 that is 100, and a pull of
    // 200 shows as 50. Testing for 0 avoids 0/0 in a view without size.
    MoveTo(inside + (pull == 0 ? 0 : longest * pull / (std::abs(pull) + 2 * longest)));
  } else if (phase == Phase::EndDrag && motion == Motion::Dragged) {
    motion = Motion::Coasting;
  }
}

void ScrollList::OnWheel(float notchesUp) {
  if (!Content || motion == Motion::Dragged) return;
  StopMovement();
  const Span span = Measure();
  MoveTo(Clamp(span.Offset - notchesUp * span.View * kWheelStep, 0.0f, span.Range));
}

void ScrollList::OnLateFrame() {
  if (!Content) return;
  const Span span = Measure();
  const float seconds = Time::RealDelta(), inside = Clamp(span.Offset, 0.0f, span.Range);
  if (motion == Motion::Coasting) {
    Coast(span, seconds);
  } else if (motion == Motion::Dragged) {
    const float moved = span.Offset - std::exchange(lastOffset, span.Offset);
    // A blend rather than the last frame's speed, so a finger that pauses before lifting lets the
    // velocity die away.
    if (seconds > 0) velocity = Lerp(velocity, moved / seconds, kVelocityResponse * seconds);
  } else if (std::abs(span.Offset - inside) > kSlack) {
    // A resting list whose range shrank is put back at once, without a spring.
    MoveTo(inside);
  }
}

void ScrollList::Coast(const Span& span, float seconds) {
  const float inside = Clamp(span.Offset, 0.0f, span.Range), pull = span.Offset - inside;
  const float restingSpeed = span.View * kRestingSpeed, spring = std::exp(-kSpring * seconds);
  velocity *= std::abs(pull) > kSlack ? spring * spring : std::exp(-kFriction * seconds);
  // Both must be small, or a list would stop while still beyond its end. In a view of 400 that
  // means a speed up to 12 and a pull up to 0.75, which the move to `inside` then removes.
  const bool rests = std::abs(velocity) <= restingSpeed && std::abs(pull) * kSpring <= restingSpeed;
  MoveTo(rests ? inside : inside + pull * spring + velocity * seconds);
  if (rests) StopMovement();
}

void ScrollList::Declare(Fields& fields) { FIELDS(Content, Horizontal); }

}  // namespace engine
