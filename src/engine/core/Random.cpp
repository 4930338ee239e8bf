/*
 * Advances a 64-bit state by a fixed step and scrambles it; floats and ranges each use up one such
 * draw.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64: even neighbouring seeds, such as clock readings, give unrelated numbers.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, as high - low can overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
