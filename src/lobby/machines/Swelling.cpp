/*
 * Eases a picture's size by a share of the remaining distance per frame, then sets it exactly;
 * GrowTo is the slower and stops easing within 0.02 of the target, ShrinkTo within 0.05.
 */
#include "lobby/machines/Swelling.h"

#include "engine/core/Time.h"

namespace skarn {

namespace {

Routine EaseSize(Ref<Node> picture, Vec2 size, float rate, float closeEnough) {
  while (Distance(picture->SizeDelta(), size) > closeEnough) {
    picture->SetSizeDelta(Lerp(picture->SizeDelta(), size, rate * Time::RealDelta()));
    co_await NextFrame();
  }
  picture->SetSizeDelta(size);
}

}  // namespace

Routine GrowTo(Ref<Node> picture, Vec2 size) { return EaseSize(picture, size, 15, 0.02f); }

Routine ShrinkTo(Ref<Node> picture, Vec2 size) { return EaseSize(picture, size, 40, 0.05f); }

}  // namespace skarn
