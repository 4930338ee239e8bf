/*
 * Checks the number, date, enum and map helpers where plain C++ would round, wrap or insert
 * differently. The tests share no state. Formatting rounds halves away from zero while the integer
 * conversions round them to even, so 2.5 prints as 3 but converts to 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine {
namespace {

TEST(Format, PatternsRoundHalfAwayFromZeroOnDecimalDigits) {
  // Rounding works on the short decimal digits of a value, not its exact binary ones: 1.005 is
  // stored slightly below that and still gives 1.01, and 0.1 + 0.2 prints as 0.3. A % inside the
  // pattern multiplies by 100, while one outside it is plain text. A negative value that rounds to
  // zero loses its sign.
  const struct {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {"{0:#,##0.##}", 1234567.005, "1,234,567.01"},
      {"{0:#,##0}", 999.5, "1,000"},
      {"{0:0}", 2.5, "3"},
      {"{0:0}", -2.5, "-3"},
      {"{0:0.0}", -0.04, "0.0"},
      {"{0:0.##}", 0.005, "0.01"},
      {"{0:#.#}", 0.5, ".5"},
      {"{0:##0}%", 72, "72%"},
      {"{0:0.#%}", 0.125, "12.5%"},
      {"{0:00}", 7, "07"},
      {"{0:N0}", 12345.5, "12,346"},
      {"{0:F2}", 1.005, "1.01"},
      {"{{{0}}}", 0.1 + 0.2, "{0.3}"},
      {"{0:#,##0}", 1e19, "10,000,000,000,000,000,000"},
      {"{0}", 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format;
  // The integer must not pass through a double, which would make it end in 808.
  EXPECT_EQ(Format("{1} {0:#,##0} {2}", std::numeric_limits<std::int64_t>::max(), "a", 0.1f),
            "a 9,223,372,036,854,775,807 0.1");
  EXPECT_THROW(Format("{1}", 1), std::runtime_error);
}

TEST(Math, ConversionsRoundHalfToEvenAndSaturate) {
  EXPECT_EQ(RoundToInt64(2.5), 2);
  EXPECT_EQ(RoundToInt64(3.5), 4);
  EXPECT_EQ(RoundToInt64(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(TruncateToInt(-1e30), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  // 2^62 * -4 is -2^64, below the lowest value of -2^63, so the result stops there.
  EXPECT_EQ(SaturatingMultiply(std::int64_t{1} << 62, -4), std::numeric_limits<std::int64_t>::min());
}

TEST(DateTime, HoldsYearOneAndRoundTripsLeapDays) {
  EXPECT_EQ(DateTime::From({}).Ticks, 0);
  // A tick is 100 ns, counted from the start of year 1: 719,162 days of 86,400 s at 10,000,000
  // ticks a second.
  EXPECT_EQ(DateTime::From({1970}).Ticks, 621355968000000000);
  const CalendarTime next = (DateTime::From({2024, 2, 28, 23, 59, 30}) + TimeSpan::FromMinutes(1)).Calendar();
  EXPECT_EQ(std::tuple(next.Month, next.Day, next.Hour, next.Second), std::tuple(2, 29, 0, 30));
  EXPECT_EQ((DateTime{} - TimeSpan::FromDays(1)).Ticks, 0);
}

// The system clock's seconds stay right where 64-bit nanoseconds would wrap, and stop at the ends of the calendar.
TEST(DateTime, TheSystemClockReadsRightUpToTheLastDay) {
  const auto calendar = [](std::int64_t seconds, std::int64_t nanoseconds = 0) {
    const CalendarTime time = DateTime::FromUnixTime(seconds, nanoseconds).Calendar();
    return std::tuple(time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second);
  };
  constexpr std::int64_t kWrapOfNanoseconds = 9'223'372'036;  // 2262-04-11 23:47:16, then 0.854775807 s more
  EXPECT_EQ(calendar(kWrapOfNanoseconds, 854'775'807), std::tuple(2262, 4, 11, 23, 47, 16));
  EXPECT_EQ(calendar(kWrapOfNanoseconds + 1), std::tuple(2262, 4, 11, 23, 47, 17));
  EXPECT_EQ(calendar(kWrapOfNanoseconds + 1 + 86'400 * 365), std::tuple(2263, 4, 11, 23, 47, 17));
  constexpr std::int64_t kLastDay = 253'402'214'400;  // 9999-12-31
  EXPECT_EQ(calendar(kLastDay), std::tuple(9999, 12, 31, 0, 0, 0));
  EXPECT_EQ(calendar(kLastDay + 86'399, 999'999'999), std::tuple(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixTime(kLastDay, 100).Ticks - DateTime::FromUnixTime(kLastDay, 0).Ticks, 1);

  // The last whole tick of the year 9999. Times beyond it must give exactly this one, and times
  // before year 1 give tick 0.
  const DateTime last = DateTime::FromUnixTime(kLastDay + 86'399, 999'999'900);
  for (const std::int64_t beyond : {kLastDay + 86'400, std::int64_t(1) << 40, INT64_MAX}) {
    EXPECT_EQ(DateTime::FromUnixTime(beyond, 999'999'999), last) << beyond;
  }
  EXPECT_EQ(DateTime::FromUnixTime(INT64_MIN, 0), DateTime{});
  EXPECT_EQ(DateTime::FromUnixTime(0, 0), DateTime::From({1970}));
}

enum class Fruit { None = -1, Apple = 2, Pear = 40 };

TEST(EnumNames, FindMembersAndOnlyMembers) {
  EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::None, Fruit::Apple, Fruit::Pear}));
  EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
  // An enum class without a stated type is an int underneath, so 3 is a legal value though no
  // member has it; its name is empty and nothing is thrown.
  EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "");
}

TEST(OrderedMap, KeepsOrderThroughRemovalAndNeverInsertsOnLookup) {
  OrderedMap<int, char> map;
  for (const auto& [key, value] : {std::pair{9, 'a'}, {1, 'b'}, {5, 'c'}}) map.Add(key, value);
  map.Remove(9);
  EXPECT_EQ(map.begin()->first, 1);
  EXPECT_EQ(map[5], 'c');
  // Unlike std::map, whose operator[] would insert the key, a lookup of a removed key throws, and
  // so does adding a key that is present.
  EXPECT_THROW(map[9], std::runtime_error);
  EXPECT_THROW(map.Add(1, 'x'), std::runtime_error);
}

}  // namespace
}  // namespace engine
