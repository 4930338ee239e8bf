/*
 * Looks up a beast's size by its grade and shrinks or grows its gauge to match.
 */
#include "actors/beasts/BattleBeastScaler.h"

#include "data/records/BeastID.h"

namespace skarn {

namespace {

struct GradeScale {
  int Grade;
  float Scale;
  float MutantFactor = 1;
};

constexpr GradeScale kScales[] = {{1, 11.5f},    {3, 6},        {4, 8},      {6, 9},      {8, 9.5f},  {11, 12.5f},
                                  {12, 9, 1.1f}, {15, 7, 1.2f}, {18, 11},    {19, 11.5f}, {20, 8.5f}, {26, 11.5f},
                                  {27, 11.5f},   {28, 11.5f},   {29, 11.5f}, {30, 11.5f}};

}  // namespace

Vec3 BattleBeastScaler::FindBeastScale(int beastID) {
  for (const GradeScale& row : kScales) {
    if (row.Grade == GradeOfBeast(beastID)) return Vec3(row.Scale * (IsMutantID(beastID) ? row.MutantFactor : 1));
  }
  // A grade without a row in kScales ends up here.
  return Vec3(BEAST_DEFAULT_SCALE);
}

// Dividing by the beast's scale keeps the product at 1.5: a beast of scale 6 gets a gauge of 0.25.
Vec3 BattleBeastScaler::FindBeastGaugeScale(int beastID) {
  return Vec3(GAUGE_DEFAULT_SCALE * BEAST_DEFAULT_SCALE / FindBeastScale(beastID).x);
}

}  // namespace skarn
