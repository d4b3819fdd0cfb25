/*
 * Pins the date and duration helpers, which count in ticks of 100 ns. The cases sit where
 * rounding, calendar limits or overflow would show: the first and last representable second, a
 * leap day, midnight between Sunday and Monday, and stamps at both ends of the 64-bit range.
 */
#include "foundation/utilities/TimeSystemHelper.h"

#include <gtest/gtest.h>

#include <limits>

namespace fathom {
namespace {

using namespace TimeSystemHelper;

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime{DateTime::kMaxTicks}.ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::FromCalendar(2024, 2, 29, 8, 5, 9).ToString(), "2024-02-29 08:05:09");
}

TEST(TimeSystemHelper, WritesDurationsAndCountdowns) {
  // Fractions are cut, not rounded, so 59.9 stays 59. From an hour on the short forms drop the
  // seconds, while the countdown has no hours: 3725 s is 62 * 60 + 5, or 62:05.
  const struct {
    double seconds;
    const char *latin, *latinInFull, *chinese, *countdown;
  } cases[] = {
      {0, "0S", "0s", "0秒", "00:00"},
      {59.9, "59S", "59s", "59秒", "00:59"},
      {60, "1M0S", "1m0s", "1分0秒", "01:00"},
      {600, "10M0S", "10m0s", "10分0秒", "10:00"},
      {3600, "1H0M", "1h0m0s", "1时0分", "60:00"},
      {3725.9, "1H2M", "1h2m5s", "1时2分", "62:05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeLen2HMS(c.seconds), c.latin);
    EXPECT_EQ(FormatTimeLen2HMS(c.seconds, false, false), c.latinInFull);
    EXPECT_EQ(FormatTimeLen2HMSofChinese(c.seconds), c.chinese);
    EXPECT_EQ(GetTimeString(static_cast<int>(c.seconds)), c.countdown);
  }
}

TEST(TimeSystemHelper, DaysEndAtMidnightAndWeeksOnSunday) {
  const DateTime monday = DateTime::FromCalendar(2024, 3, 4);
  const DateTime sundayNight = DateTime::FromCalendar(2024, 3, 10, 23, 59, 59);
  const DateTime nextMonday = DateTime::FromCalendar(2024, 3, 11);

  EXPECT_TRUE(IsInSameDay(DateTime::FromCalendar(2024, 3, 10), sundayNight));
  EXPECT_FALSE(IsInSameDay(sundayNight.ticks, nextMonday.ticks));
  EXPECT_TRUE(IsInSameWeek(monday, sundayNight));
  EXPECT_FALSE(IsInSameWeek(sundayNight, nextMonday));
  EXPECT_FALSE(IsInSameWeek(nextMonday, sundayNight));
  // 1.5 s is cut to 1. The next line passes the later date first, and the result is still
  // positive.
  EXPECT_EQ(Get2DatesSenconds(0, 15'000'000), 1);
  EXPECT_EQ(Get2DatesSenconds(nextMonday, monday), 7 * 86'400);
}

TEST(TimeSystemHelper, StampsAtTheEndsOfTheRangeAreStillAPartAsFarAsTheyAre) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
  const std::int64_t now = DateTime::FromCalendar(2024, 3, 4).ticks;
  // The distance from either end can exceed what a signed 64-bit number holds. Seconds must still
  // be exact: the full range is 2^64 - 1 ticks, and divided by ten million that gives
  // 1'844'674'407'370. A span is itself stored in ticks, so it stops at the highest value instead
  // of wrapping round.
  const struct {
    std::int64_t a, b, seconds, spanTicks;
  } cases[] = {
      {lowest, now, (now / kTicksPerSecond) + 922'337'203'685, highest},
      {now, lowest, (now / kTicksPerSecond) + 922'337'203'685, highest},
      {lowest, highest, 1'844'674'407'370, highest},
      {highest, lowest + 1, 1'844'674'407'370, highest},
      {highest, now, (highest - now) / kTicksPerSecond, highest - now},
      {lowest, lowest, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
    EXPECT_EQ(Get2DatesSenconds(c.a, c.b), c.seconds);
    EXPECT_EQ(GetTimeSpanBy2Dates(DateTime{c.a}, DateTime{c.b}).ticks, c.spanTicks);
  }
}

}  // namespace
}  // namespace fathom
