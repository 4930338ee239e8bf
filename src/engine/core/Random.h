#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers on every platform.
class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next();
  float Value();                       // [0, 1)
  float Range(float low, float high);  // [low, high)
  int Range(int low, int high);        // [low, high); an empty range gives `low`

 private:
  std::uint64_t state = 0;
};

// The game's one source of chance. What only decorates uses a stream of its own, so drawing never changes a game.
class Random {
 public:
  static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }
  static float Value() { return stream.Value(); }
  static float Range(float low, float high) { return stream.Range(low, high); }
  static int Range(int low, int high) { return stream.Range(low, high); }

 private:
  static inline RandomStream stream;
};

}  // namespace engine
