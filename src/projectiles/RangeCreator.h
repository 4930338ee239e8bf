#pragma once

#include "app/Prelude.h"

namespace skarn {

// An interval on the x axis, ends included. It is empty when they are out of order.
struct RangeXInfo {
  float StartX = 0, EndX = 0;

  constexpr bool Contains(float x) const { return StartX <= x && x <= EndX; }
};

// The side of the position on which the range lies.
enum class eRangePivot { Left, Center, Right };

struct Margin {
  float left = 0, right = 0;
};

struct RangeCreator {
  static constexpr RangeXInfo GetRangeX(eRangePivot pivot, float targetPosX, float range, Margin margin = {}) {
    const float before = pivot == eRangePivot::Left ? range : pivot == eRangePivot::Right ? 0 : range / 2;
    return {targetPosX - before - margin.left, targetPosX + (range - before) + margin.right};
  }
};

}  // namespace skarn
