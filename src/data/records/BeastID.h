#pragma once

namespace skarn {

// A beast id is 1000000 + 10 x grade, plus 1 for the mutant of that grade.
inline constexpr int kBeastBaseID = 1000000;

constexpr int BeastIDOfGrade(int grade) { return kBeastBaseID + 10 * grade; }
constexpr int GradeOfBeast(int id) { return (id - kBeastBaseID) / 10; }
constexpr int NormalBeastID(int id) { return id / 10 * 10; }
constexpr int MutantBeastID(int id) { return NormalBeastID(id) + 1; }
constexpr bool IsMutantID(int id) { return id % 10 == 1; }

}  // namespace skarn
