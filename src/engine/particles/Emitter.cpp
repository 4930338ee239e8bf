/*
 * Works out a particle's look and place straight from its seed and age, so nothing is carried from
 * one frame to the next. At replays the same random draws for a seed on each call, which is how a
 * particle keeps its traits as it ages. Reach sizes a box from the same ranges and curves, so a
 * new term in At's motion needs its share there too.
 */
#include "engine/particles/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

float Largest(const Emitter::Range& range) { return std::max(std::abs(range.Low), std::abs(range.High)); }

// Starts from 1, so a curve without keys, or one that peaks at 0.4, still counts as 1.
float Largest(const Curve& curve) {
  float largest = 1;
  for (const Curve::Key& key : curve.Keys) largest = std::max(largest, key.Value);
  return largest;
}

}  // namespace

void Emitter::Range::Load(const Value& value) {
  const Vec2 ends = value.AsVec2();
  // Content may give the ends in either order: (5, 2) becomes Low 2, High 5. Reach reads High as
  // the larger.
  Low = std::min(ends.x, ends.y);
  High = std::max(ends.x, ends.y);
}

void Emitter::BurstList::Load(const Value& value) {
  for (const Value& item : value.AsMap()) Items.emplace_back(item.KeyAsValue().AsFloat(), RoundToInt(item.AsNumber()));
  // ParticleEffect::Advance walks the bursts with a single index and stops at the first one still
  // to come, so they must lie in order of time.
  std::sort(Items.begin(), Items.end());
}

void Emitter::Declare(Fields& fields) {
  FIELDS(Pictures, Animated, Bursts, Rate, Delay, Life, Speed, Direction, Size, Rotation, Spin, Stretch, Orbit,
         SizeOverLife, AlphaOverLife, StretchOverLife, ColorOverLife, Area, Offset, Wind, Sway, Radius, Gravity, Drag,
         Flatten, Radial, AlignToMotion, WorldSpace, Prewarm);
}

Emitter::Sample Emitter::At(std::uint64_t seed, float age, float lifetime) const {
  // The order of draws is part of a particle's identity: one added, removed or made to depend on
  // age would shift all those after it.
  RandomStream chance(seed);
  const float progress = age / lifetime;
  Sample sample;
  sample.Shade = chance.Value();
  sample.Color = ColorOverLife.Evaluate(progress);
  sample.Color.a *= AlphaOverLife.Evaluate(progress, 1);

  const float choice = chance.Value();
  Vec2 shape{1};
  if (!Pictures.empty()) {
    const auto index = static_cast<std::size_t>((Animated ? progress : choice) * static_cast<float>(Pictures.size()));
    // At progress 1 the product equals the number of pictures, hence the limit.
    sample.Picture = Pictures[std::min(index, Pictures.size() - 1)];
    if (sample.Picture) shape = sample.Picture.Bounds().Size() / sample.Picture.Bounds().Width();
  }
  sample.Size = shape * Size.Draw(chance) * SizeOverLife.Evaluate(progress, 1);
  sample.Size.y *= Stretch.Draw(chance) * StretchOverLife.Evaluate(progress, 1);

  const Vec2 heading = Rotated({1, 0}, Direction.Draw(chance));
  Vec2 start{chance.Range(-0.5f, 0.5f) * Area.x, chance.Range(-0.5f, 0.5f) * Area.y};
  if (Radial) {
    start += heading * Radius;
  } else if (Radius > 0) {
    // The root spreads particles evenly over the disc: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the area.
    const float distance = Radius * std::sqrt(chance.Value());
    start += Rotated({distance, 0}, chance.Range(0.0f, 360.0f));
  }

  const Vec2 launch = heading * Speed.Draw(chance);
  const float kept = Drag > 0 ? std::exp(-Drag * age) : 1;
  // The integral of a speed that decays by Drag: with Drag 2 at age 1, kept is 0.135 and the way
  // 0.43 of launch. Without drag it would divide by zero.
  Vec2 flight = start + launch * (Drag > 0 ? (1 - kept) / Drag : age);
  Vec2 velocity = launch * kept;
  if (const float orbit = Orbit.Draw(chance); orbit != 0) {
    flight = Rotated(flight, orbit * age);
    velocity = Rotated(velocity, orbit * age) + Vec2(-flight.y, flight.x) * orbit * kDegToRad;
  }
  flight.y *= Flatten;
  velocity.y *= Flatten;
  if (Sway.x != 0) flight.x += Sway.x * std::sin(2 * kPi * (Sway.y * age + chance.Value()));
  sample.Position = Offset + flight + Wind * age - Vec2(0, Gravity * age * age / 2);

  sample.Rotation = Rotation.Draw(chance);
  sample.Rotation += Spin.Draw(chance) * age;
  if (AlignToMotion) sample.Rotation += AngleOf(velocity + Wind - Vec2(0, Gravity * age));
  return sample;
}

Rect Emitter::Reach() const {
  const float life = Life.High;
  const float body = Size.High * Largest(SizeOverLife) * std::max(2.0f, Stretch.High * Largest(StretchOverLife));
  const float travel = (Largest(Speed) + Length(Wind) + std::abs(Gravity) * life / 2) * life;
  // The distances are to one side and count twice; Area is a full extent already.
  return Rect::Around(Offset, Vec2(Length(Area) + 2 * (Radius + travel + std::abs(Sway.x) + body)));
}

}  // namespace engine
