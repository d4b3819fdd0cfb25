#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Clock.h"

namespace fathom {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  std::int64_t ticks = 0;
};

/// A date and a time of day, as ticks of 100 ns since the start of 1 January of year 1. The default is that minimum.
struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the last tick of year 9999

  static constexpr bool IsValidTicks(std::int64_t count) { return count >= 0 && count <= kMaxTicks; }
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;  // from 1
  int Day() const;    // of the month, from 1

  /// Whole days since the first one, which was a Monday.
  std::int64_t DayNumber() const { return ticks / TimeSpan::kTicksPerDay; }

  /// "2024-03-09 08:05:00"
  std::string ToString() const;

  bool operator==(const DateTime& other) const { return ticks == other.ticks; }

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};

}  // namespace fathom
