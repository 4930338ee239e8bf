#pragma once

#include <optional>
#include <string>

namespace skarn {

// Works out how many unions it takes to raise one beast of a grade from summoned ones.
class UnionCalculator {
 public:
  static constexpr int kLastGrade = 30;

  struct Reports {
    std::string Unions, Beasts, Costs;
  };

  static std::optional<Reports> CalcUnionMeatCount(int targetGrade);  // empty outside 1..kLastGrade
  static int getCost(int grade);                                      // in meat
};

}  // namespace skarn
