#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// In ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  std::int64_t Ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The parts of d.hh:mm:ss, each truncated toward zero.
  int Days() const { return static_cast<int>(Ticks / kTicksPerSecond / 86400); }
  int Hours() const { return static_cast<int>(Ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(Ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

struct CalendarTime {
  int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// A UTC instant, in ticks since 0001-01-01 (the zero date). Sums stay within years 1 to 9999.
struct DateTime {
  std::int64_t Ticks = 0;

  static DateTime From(const CalendarTime& time);
  // Seconds and nanoseconds since 1970 as the system clock gives them. Beyond the years 1 to 9999 it stops at the
  // nearer end, so that a clock set far ahead reads as the last instant and a later true time as a clock set back.
  static DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds);
  CalendarTime Calendar() const;
  // The same instant as the device's wall clock shows it; only for display.
  DateTime ToLocal() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }
  TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
