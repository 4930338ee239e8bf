#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace engine {

class Fields;

// What an effect's particles look like and how they move. docs/content.md explains the fields.
struct Emitter {
  struct Range {
    float Low = 0, High = 0;

    float Draw(RandomStream& chance) const { return chance.Range(Low, High); }
    void Load(const Value& value);
  };

  struct BurstList {
    std::vector<std::pair<float, int>> Items;  // time and count, by time

    void Load(const Value& value);
  };

  // One particle at one moment, in the emitter's space.
  struct Sample {
    Sprite Picture;
    Vec2 Position{}, Size{};
    float Rotation = 0, Shade = 0;  // Shade picks between the two start colours
    Rgba Color;
  };

  std::vector<Sprite> Pictures;
  bool Animated = false;
  BurstList Bursts;
  float Rate = 0, Delay = 0;
  Range Life{1, 1}, Speed, Direction{0, 360}, Size{1, 1}, Rotation, Spin, Stretch{1, 1}, Orbit;
  Curve SizeOverLife, AlphaOverLife, StretchOverLife;
  Gradient ColorOverLife;
  Vec2 Area{}, Offset{}, Wind{}, Sway{};
  float Radius = 0, Gravity = 0, Drag = 0, Flatten = 1;
  bool Radial = false, AlignToMotion = false, WorldSpace = false, Prewarm = false;

  Sample At(std::uint64_t seed, float age, float lifetime) const;
  Rect Reach() const;  // no particle leaves it
  void Declare(Fields& fields);
};

}  // namespace engine
