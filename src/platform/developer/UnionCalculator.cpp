/*
 * Computes union counts in closed form and formats them by grade and by cost. Each union turns two
 * beasts of a grade into one of the next.
 */
#include "platform/developer/UnionCalculator.h"

#include <cstdint>

#include "engine/core/Format.h"

namespace skarn {
namespace {

struct Band {
  int LastGrade, Cost;
};

// Must stay in ascending order, as getCost takes the first band that reaches the grade: grade 5
// costs 30.
constexpr Band kBands[] = {{4, 5}, {8, 30}, {12, 60}, {16, 150}, {20, 300}, {22, 600}, {25, 1000}, {30, 2000}};
constexpr const char* kUnionLine = "{0} 등급 :\t{1} 번\n";

}  // namespace

int UnionCalculator::getCost(int grade) {
  for (const Band& band : kBands) {
    if (grade <= band.LastGrade) return band.Cost;
  }
  return std::end(kBands)[-1].Cost;
}

// Uniting pairs is counting in base two, so the counts are known without playing out up to half a billion unions.
std::optional<UnionCalculator::Reports> UnionCalculator::CalcUnionMeatCount(int targetGrade) {
  if (targetGrade < 1 || targetGrade > kLastGrade) return std::nullopt;
  // For target 4, grades 1 to 3 need 4, 2 and 1 unions, 7 in total.
  const auto unionsAt = [=](int grade) {
    return grade < targetGrade ? std::int64_t{1} << (targetGrade - 1 - grade) : 0;
  };

  Reports reports{engine::Format("합성 횟수 총 {0} 번\n\n", (std::int64_t{1} << (targetGrade - 1)) - 1),
                  "현재 괴수\n\n", "고기 소비\n\n"};
  for (int grade = 1; grade < kLastGrade; ++grade) {
    reports.Unions += engine::Format(kUnionLine, grade, unionsAt(grade));
    reports.Beasts += engine::Format("{0} 등급 :\t{1} 마리\n", grade, grade == targetGrade ? 1 : 0);
  }
  for (const Band& band : kBands) {
    std::int64_t unions = 0;
    // Bands are told apart by cost, so no two may share one.
    for (int grade = 1; grade < kLastGrade; ++grade) unions += getCost(grade) == band.Cost ? unionsAt(grade) : 0;
    reports.Costs += engine::Format(kUnionLine, band.Cost, unions);
  }
  return reports;
}

}  // namespace skarn
