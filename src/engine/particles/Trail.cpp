/*
 * Records where a node has been and draws a ribbon through those points. OnLateFrame adds and
 * drops points, held in world space with the time of each, and Draw cuts every stretch between
 * neighbours into boxes that grow thinner and fainter with age.
 */
#include "engine/particles/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kShortestStretch = 0.05f;
// A long jump is drawn in pieces, so that it too tapers and fades.
constexpr float kLongestPiece = 0.75f;
constexpr int kMostPieces = 24;

}  // namespace

REGISTER_COMPONENT(Trail);

void Trail::Declare(Fields& fields) {
  Drawable::Declare(fields);
  FIELDS(Lifetime, Width, Colors);
}

void Trail::OnEnable() { points.assign(1, {Owner().Position(), Time::Now()}); }

// A point is dropped only once the next has expired too, since the stretch between them shows
// until then.
void Trail::OnLateFrame() {
  const Vec2 position = Owner().Position();
  // The list is empty after Clear. Slow steps add up, because the distance is taken from the last
  // point recorded.
  if (points.empty() || Distance(points.back().position, position) > kShortestStretch) {
    points.push_back({position, Time::Now()});
  } else if (points.size() == 1) {
    // While the node rests, its only point stays fresh, so the first stretch doesn't start out
    // already aged.
    points[0].time = Time::Now();
  }
  while (points.size() > 1 && points[1].time + Lifetime < Time::Now()) points.erase(points.begin());
}

Rect Trail::LocalBounds() const {
  const Affine toLocal = Owner().WorldTransform().Inverse();
  Rect bounds;
  for (const Point& point : points) bounds = bounds.Including(toLocal.Apply(Rect::Around(point.position, Vec2(Width))));
  return bounds;
}

void Trail::Draw(DrawList& list, const Affine& world) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point &from = points[i - 1], &to = points[i];
    const float length = Distance(from.position, to.position);
    const Affine along = Affine::From({from.position, world.Origin.z}, AngleOf(to.position - from.position), Vec3(1));
    // A stretch of 3 makes 4 pieces; from 18 on the limit of 24 holds and the pieces grow longer.
    const int pieces = Clamp(TruncateToInt(length / kLongestPiece), 1, kMostPieces);
    const float step = length / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
      // A piece takes the age of its far end, between the times of the two points.
      const double passed = from.time + (to.time - from.time) * (piece + 1) / pieces;
      const float age = Clamp01(static_cast<float>(Time::Now() - passed) / Lifetime);
      const float start = step * static_cast<float>(piece), half = Width * (1 - age) / 2;
      const Rgba color = Color * Colors.Evaluate(age);
      list.Add({}, {{start, -half}, {start + step, half}}, along, color.WithAlpha(color.a * (1 - age)), Material);
    }
  }
}

}  // namespace engine
