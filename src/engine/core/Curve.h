#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Value;

enum class Ease { Smooth, Linear, In, Out, Back, Step };

// A number over time. Content writes a constant, a list of evenly spaced values over 0..1, or a map of time to
// value in which a value may name the ease that leads to it: {0: 0, 0.2: 30 out, 0.5: 0}. The default ease is smooth.
struct Curve {
  struct Key {
    float Time = 0, Value = 0;
    Ease Arrival = Ease::Smooth;
  };

  std::vector<Key> Keys;

  // Holds the first and last value outside the keys; `fallback` when there is none.
  float Evaluate(float time, float fallback = 0) const;
  void Load(const Value& value);
};

// Colours evenly spaced over 0..1, blended linearly. Content writes one colour or a list.
struct Gradient {
  std::vector<Rgba> Colors;

  Rgba Evaluate(float position) const;  // white when empty
  void Load(const Value& value);
};

}  // namespace engine
