/*
 * Converts between calendar fields, Unix time and ticks by counting from fixed dates.
 * FromUnixTime, ToLocal and the subtraction of a span all end in operator+, which holds the result
 * within the supported years; From builds its ticks directly.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Math.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kTicksPerDay - 1;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {RoundToInt64(seconds * kTicksPerSecond)}; }

DateTime DateTime::From(const CalendarTime& time) {
  // Clock fields past their range carry over: hour 24 gives midnight of the next day.
  const chrono::sys_days day = chrono::year(time.Year) / time.Month / time.Day;
  const std::int64_t seconds = time.Hour * 3600 + time.Minute * 60 + time.Second;
  return {(day - kFirstDay).count() * kTicksPerDay + seconds * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
  constexpr std::int64_t kNanosecondsPerTick = 100;
  // A huge count of seconds sticks at the int64 limit instead of wrapping to the other sign, so
  // the sum below clamps it to the correct end.
  const std::int64_t ticks =
      SaturatingAdd(SaturatingMultiply(seconds, TimeSpan::kTicksPerSecond), nanoseconds / kNanosecondsPerTick);
  return From({1970}) + TimeSpan{ticks};
}

CalendarTime DateTime::Calendar() const {
  const chrono::year_month_day date = kFirstDay + chrono::days(Ticks / kTicksPerDay);
  const TimeSpan clock{Ticks};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          clock.Hours(),
          clock.Minutes(),
          clock.Seconds()};
}

DateTime DateTime::ToLocal() const {
  // Whole seconds serve only to look up the UTC offset; the result keeps its fraction. If the
  // lookup fails, the time stays in UTC.
  const std::time_t sinceEpoch = (*this - From({1970})).Ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&sinceEpoch, &local) ? *this + TimeSpan{local.tm_gmtoff * TimeSpan::kTicksPerSecond} : *this;
}

DateTime DateTime::operator+(TimeSpan span) const {
  return {Clamp<std::int64_t>(SaturatingAdd(Ticks, span.Ticks), 0, kLastTick)};
}

}  // namespace engine
