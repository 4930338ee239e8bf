/*
 * Implements rectangles, 2D affine maps, vector helpers and number conversions that stop at the
 * limits of their type. Affine keeps the images of the unit axes, so mapping a point is a weighted
 * sum of them plus Origin, and Rotated reuses that. The rounding and truncating conversions share
 * Saturate.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kShortestVector = 1e-5f;
using Limits64 = std::numeric_limits<std::int64_t>;

template <class Integer>
Integer Saturate(double whole) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(whole)) return 0;
  // The int64 maximum becomes 2^63 as a double, one more than the type holds, so equality must
  // saturate too.
  if (whole >= static_cast<double>(Limits::max())) return Limits::max();
  if (whole <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(whole);
}

}  // namespace

Rect Rect::Including(const Rect& other) const {
  return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
          {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)};
  // Rectangles that do not meet give zero size rather than a negative one: 0..2 and 5..6 yield
  // 5..5.
  return {low, {std::max(low.x, std::min(Max.x, other.Max.x)), std::max(low.y, std::min(Max.y, other.Max.y))}};
}

Affine Affine::From(Vec3 position, float degrees, Vec3 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, scale.z, position};
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  // Scale applies before rotation, so each rotated axis is stretched along itself.
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, scale.z, position};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The absolute values give the full extent whatever the signs of the axes: a 4 by 2 rectangle
  // turned by 90 degrees gets bounds 2 by 4.
  return Rect::Around(Apply(rect.Center()), {std::abs(AxisX.x * size.x) + std::abs(AxisY.x * size.y),
                                             std::abs(AxisX.y * size.x) + std::abs(AxisY.y * size.y)});
}

Affine Affine::Inverse() const {
  const auto reciprocal = [](float value) { return value == 0 ? 0 : 1 / value; };
  // The determinant is zero if either axis collapses, and both inverse axes then become zero
  // instead of infinite. Depth is inverted on its own.
  const float scale = reciprocal(AxisX.x * AxisY.y - AxisY.x * AxisX.y);
  Affine inverse{Vec2(AxisY.y, -AxisX.y) * scale, Vec2(-AxisY.x, AxisX.x) * scale, reciprocal(DepthScale), {}};
  // Needs the inverse's Origin to be still zero. For scale 2 and origin 6 the inverse is scale 0.5
  // and origin -3, so 10 maps back to 2.
  inverse.Origin = -inverse.Apply(Origin);
  return inverse;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  // The threshold also keeps tiny vectors from being blown up into arbitrary directions.
  return length > kShortestVector ? v / length : Vec3{};
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({}, degrees, Vec3(1)).Direction(v); }
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

std::int64_t RoundToInt64(double value) { return Saturate<std::int64_t>(std::nearbyint(value)); }
std::int64_t TruncateToInt64(double value) { return Saturate<std::int64_t>(value); }
int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
int TruncateToInt(double value) { return Saturate<int>(value); }

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both terms have the same sign, so the sign of b alone tells which
  // end was passed.
  return b > 0 ? Limits64::max() : Limits64::min();
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor can be zero here, so equal signs mean the product was too large and unequal
  // ones too small.
  return (a < 0) == (b < 0) ? Limits64::max() : Limits64::min();
}

}  // namespace engine
