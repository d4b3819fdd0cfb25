#include "foundation/utilities/DateTime.h"

#include <fmt/core.h>

#include <chrono>

namespace fathom {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

std::chrono::year_month_day DateOf(const DateTime& time) { return kFirstDay + std::chrono::days(time.DayNumber()); }

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
  return {(date - kFirstDay).count() * TimeSpan::kTicksPerDay + seconds * kTicksPerSecond};
}

int DateTime::Year() const { return static_cast<int>(DateOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(*this).day())); }

std::string DateTime::ToString() const {
  const std::int64_t seconds = ticks % TimeSpan::kTicksPerDay / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

}  // namespace fathom
