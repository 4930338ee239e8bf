/*
 * Checks that frame times are counted in buckets of 0.01, so that a quantile reads as its bucket's
 * upper edge, while the longest frame and its stage are kept exactly.
 */
#include "playtest/FrameTimes.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(FrameTimesTest, ReadsQuantilesToABucketAndKeepsTheLongestExactly) {
  FrameTimes times;
  EXPECT_EQ(times.Quantile(0.5), 0);
  for (int frame = 0; frame < 98; ++frame) times.Add(1.234, 7);
  times.Add(20.5, 8);
  times.Add(250.3, 9);  // beyond the last bucket
  times.Add(-1, 10);    // a clock step back counts as nothing
  EXPECT_EQ(times.Count(), 101);
  EXPECT_NEAR(times.Quantile(0.5), 1.24, 1e-9) << "the upper edge of the bucket that holds 1.234";
  EXPECT_NEAR(times.Quantile(0.98), 1.24, 1e-9);
  // In order, the 101 frames are the one counted as nothing, 98 of 1.234, then 20.5 and 250.3.
  // 0.99 * 101 = 99.99 rounds up to the 100th, which is 20.5.
  EXPECT_NEAR(times.Quantile(0.99), 20.51, 1e-9);
  EXPECT_EQ(times.Quantile(1), 250.3) << "the longest, not the last bucket's edge";
  EXPECT_EQ(times.Quantile(0), 0.01) << "the first frame's bucket";
  EXPECT_EQ(times.Longest(), 250.3);
  EXPECT_EQ(times.LongestStage(), 9);
  EXPECT_EQ(times.Json(), R"({"median":1.24,"p99":20.51,"max":250.30,"max_stage":9})");
  times.Clear();
  EXPECT_EQ(times.Count(), 0);
  EXPECT_EQ(times.Longest(), 0);
  times.Add(5.555, 11);
  times.Add(20.5, 12);
  EXPECT_NEAR(times.Quantile(0.5), 5.56, 1e-9) << "counted afresh, none of the frames before the clearing";
}

}  // namespace
}  // namespace playtest
