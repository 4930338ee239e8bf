/*
 * Reads the clocks and switch counts of the system, and keeps frame times in a histogram from
 * which quantiles are read by counting up from the shortest.
 */
#include "playtest/FrameTimes.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace playtest {
namespace {

double MillisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

}  // namespace

double WallClockMs() { return MillisecondsOn(CLOCK_MONOTONIC); }
double ThreadProcessorMs() { return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID); }

ContextSwitches ThreadContextSwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {usage.ru_nvcsw, usage.ru_nivcsw};
}

void FrameTimes::Add(double milliseconds, std::int64_t stage) {
  // 16.675 ms falls into bucket 1667. Clamped while still a double, because converting a negative
  // or too large one to an integer is undefined.
  const auto bucket = std::size_t(std::clamp(std::floor(milliseconds / kBucketMs), 0.0, double(kBuckets - 1)));
  if (counts.empty()) counts.resize(kBuckets);
  ++counts[bucket];
  ++count;
  total += milliseconds;
  if (milliseconds > longest) {
    longest = milliseconds;
    longestStage = stage;
  }
}

double FrameTimes::Quantile(double share) const {
  if (count == 0) return 0;
  // Of 3 frames, the share 0.5 asks for the 2nd shortest.
  const auto wanted = std::int64_t(std::ceil(share * double(count)));
  std::int64_t seen = 0;
  for (std::size_t bucket = 0; bucket < counts.size(); ++bucket) {
    seen += counts[bucket];
    // At least one frame is wanted, so a share of 0 skips the empty buckets.
    if (seen < std::max<std::int64_t>(wanted, 1)) continue;
    // No quantile may exceed the longest frame, and the last bucket has no upper edge.
    return bucket + 1 < kBuckets ? std::min(double(bucket + 1) * kBucketMs, longest) : longest;
  }
  return longest;
}

std::string FrameTimes::Json() const {
  return fmt::format(R"({{"median":{:.2f},"p99":{:.2f},"max":{:.2f},"max_stage":{}}})", Quantile(0.5), Quantile(0.99),
                     longest, longestStage);
}

}  // namespace playtest
