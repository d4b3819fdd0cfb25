#include "foundation/utilities/TimeSystemHelper.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace fathom::TimeSystemHelper {
namespace {

constexpr int kKindShift = 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;

constexpr auto kMostTicks = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

/// How far apart two stamps are, exact for any two (a saved one may lie at either end of the range).
constexpr std::uint64_t Distance(std::int64_t a, std::int64_t b) {
  const auto ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
  return a < b ? ub - ua : ua - ub;
}

struct Units {
  std::string_view hour, minute, second;
};

std::string FormatDuration(double length, bool omitSecondsAfterHours, Units units) {
  const auto total = ToInt<std::int64_t>(length);
  const std::string hours = fmt::format("{}{}", GetHourNumBySeconds(length), units.hour);
  const std::string minutes = fmt::format("{}{}", GetMinuteNumBySeconds(length), units.minute);
  const std::string seconds = fmt::format("{}{}", total % 60, units.second);
  if (total < 60) return seconds;
  if (total < 3600) return minutes + seconds;
  return omitSecondsAfterHours ? hours + minutes : hours + minutes + seconds;
}

}  // namespace

DateTime GetCurrentNowDateTime() { return {GetCurrentNowlongTime(), DateTime::Kind::Local}; }

std::int64_t GetCurrentNowlongTime() { return Time::LocalTicks(); }

DateTime ConvertLongDateTime(std::int64_t ticks) { return {ticks}; }

std::int64_t GetBinaryFromDateTime(DateTime time) {
  if (time.kind == DateTime::Kind::Local) time.ticks -= Time::UtcOffsetTicks();
  return static_cast<std::int64_t>(time.kind) << kKindShift | (time.ticks & kTicksMask);
}

DateTime GetDateTimeByBinary(std::int64_t packed) {
  const std::int64_t ticks = packed & kTicksMask;
  // Masking again undoes the wrap of a local time whose UTC instant lies before year 1.
  if (packed < 0) return {(ticks + Time::UtcOffsetTicks()) & kTicksMask, DateTime::Kind::Local};
  return {ticks, static_cast<DateTime::Kind>(packed >> kKindShift)};
}

TimeSpan GetTimeSpanBy2Dates(DateTime a, DateTime b) {
  const std::uint64_t ticks = Distance(a.ticks, b.ticks);
  return {ticks > kMostTicks ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(ticks)};
}

std::int64_t Get2DatesSenconds(DateTime a, DateTime b) { return Get2DatesSenconds(a.ticks, b.ticks); }

std::int64_t Get2DatesSenconds(std::int64_t ticksA, std::int64_t ticksB) {
  // Any two stamps are less than 2^64 ticks apart, and that many seconds fit.
  return static_cast<std::int64_t>(Distance(ticksA, ticksB) / kTicksPerSecond);
}

std::int64_t GetHourNumBySeconds(double seconds) { return ToInt<std::int64_t>(seconds) / 3600; }

std::int64_t GetMinuteNumBySeconds(double seconds) { return ToInt<std::int64_t>(seconds) % 3600 / 60; }

bool IsInSameDay(DateTime a, DateTime b) { return a.DayNumber() == b.DayNumber(); }

bool IsInSameDay(std::int64_t ticksA, std::int64_t ticksB) { return IsInSameDay(DateTime{ticksA}, DateTime{ticksB}); }

bool IsInSameWeek(DateTime start, DateTime end) { return start.DayNumber() / 7 == end.DayNumber() / 7; }

std::string GetTimeString(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string FormatTimeLen2HMS(double seconds, bool omitSecondsAfterHours, bool capitals) {
  return FormatDuration(seconds, omitSecondsAfterHours, capitals ? Units{"H", "M", "S"} : Units{"h", "m", "s"});
}

std::string FormatTimeLen2HMSofChinese(double seconds, bool omitSecondsAfterHours, bool) {
  return FormatDuration(seconds, omitSecondsAfterHours, {"时", "分", "秒"});
}

}  // namespace fathom::TimeSystemHelper
