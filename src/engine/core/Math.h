#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Unlike plain floats these are not zeroed for you: write `Vec3 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Straight (not premultiplied) colour. Channels may exceed 1 to over-brighten.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Rgba White() { return {1, 1, 1, 1}; }
  static constexpr Rgba Black() { return {0, 0, 0, 1}; }
  static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
  static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }

  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Rgba operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
  constexpr bool operator==(const Rgba&) const = default;
};

// An axis-aligned rectangle, y up. Also serves as bounds.
struct Rect {
  Vec2 Min{}, Max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  Vec2 Extents() const { return Size() * 0.5f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool Overlaps(const Rect& o) const {
    return Min.x <= o.Max.x && Max.x >= o.Min.x && Min.y <= o.Max.y && Max.y >= o.Min.y;
  }
  Rect Including(const Rect& other) const;
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A 2D affine map plus a scale and offset for depth, which only sorts and clips.
struct Affine {
  Vec2 AxisX{1, 0}, AxisY{0, 1};
  float DepthScale = 1;
  Vec3 Origin{};

  static Affine From(Vec3 position, float degrees, Vec3 scale);

  Vec2 Direction(Vec2 v) const { return AxisX * v.x + AxisY * v.y; }
  Vec2 Apply(Vec2 p) const { return Direction(p) + Vec2(Origin); }
  Vec3 Apply(Vec3 p) const { return Vec3(Direction(Vec2(p)), DepthScale * p.z) + Origin; }
  Rect Apply(const Rect& rect) const;  // the bounds of the mapped corners
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.AxisX), Direction(inner.AxisY), DepthScale * inner.DepthScale, Apply(inner.Origin)};
  }
  Affine Inverse() const;  // a collapsed axis maps to zero
};

// NaN clamps to the lower bound.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value > high ? high : value >= low ? value : low;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Interpolation clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Rgba Lerp(Rgba from, Rgba to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

float Length(Vec2 v);
float Length(Vec3 v);
inline float SqrLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
// A zero vector normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 Rotated(Vec2 v, float degrees);  // counter-clockwise
float AngleOf(Vec2 v);                // degrees counter-clockwise from +x

// Conversions that saturate instead of wrapping; NaN gives 0. Rounding is half to even.
std::int64_t RoundToInt64(double value);
std::int64_t TruncateToInt64(double value);
int RoundToInt(double value);
int TruncateToInt(double value);
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);

}  // namespace engine
