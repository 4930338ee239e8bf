#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

// How long frames took, as a histogram, so that a whole game of millions of frames fits in a few kilobytes.
// Quantiles are read to the width of a bucket; the longest is kept exactly, with the stage it came on. The buckets
// are made with the first frame: a run that times no frames should not carry them, as its peak memory is measured.
class FrameTimes {
 public:
  static constexpr double kBucketMs = 0.01;
  static constexpr std::size_t kBuckets = 10'000;  // to 100 ms; anything longer counts in the last

  void Add(double milliseconds, std::int64_t stage);
  void Clear() { *this = {}; }

  std::int64_t Count() const { return count; }
  double Mean() const { return count > 0 ? total / double(count) : 0; }
  double Longest() const { return longest; }
  std::int64_t LongestStage() const { return longestStage; }
  // The upper edge of the bucket that holds that share of the frames; 0 with no frames.
  double Quantile(double share) const;

  // {"median":..,"p99":..,"max":..,"max_stage":..} in milliseconds.
  std::string Json() const;

 private:
  std::vector<std::uint32_t> counts;  // kBuckets of them once a frame has come
  std::int64_t count = 0, longestStage = 0;
  double total = 0, longest = 0;
};

// The wall time and the processor time of this thread, in milliseconds, that the work took, and how often the
// thread gave up the processor meanwhile: blocked (waiting for a lock, the disk, a page) or preempted.
struct FrameCost {
  double WallMs = 0, ProcessorMs = 0;
  long Blocked = 0, Preempted = 0;
};
struct ContextSwitches {
  long Blocked = 0, Preempted = 0;
};
ContextSwitches ThreadContextSwitches();
double WallClockMs();
double ThreadProcessorMs();  // of the calling thread alone, so that work on other threads does not count

template <class Work>
FrameCost Measure(Work work) {
  const ContextSwitches switches = ThreadContextSwitches();
  const double wall = WallClockMs(), processor = ThreadProcessorMs();
  work();
  const double wallAfter = WallClockMs(), processorAfter = ThreadProcessorMs();
  const ContextSwitches switchesAfter = ThreadContextSwitches();
  return {wallAfter - wall, processorAfter - processor, switchesAfter.Blocked - switches.Blocked,
          switchesAfter.Preempted - switches.Preempted};
}

}  // namespace playtest
