#pragma once

#include <cstdint>
#include <string>

#include "foundation/utilities/DateTime.h"

/// The wall clock, on which eggs hatch and adverts cool down, and the texts that show how long is left.
namespace fathom::TimeSystemHelper {

DateTime GetCurrentNowDateTime();

/// The local wall clock in ticks: the form in which the save keeps instants.
std::int64_t GetCurrentNowlongTime();

DateTime ConvertLongDateTime(std::int64_t ticks);

/// The packed form has the kind in its two top bits. A local time is packed as its UTC instant.
std::int64_t GetBinaryFromDateTime(DateTime time);
DateTime GetDateTimeByBinary(std::int64_t packed);

// The distance between two instants, in either order.
TimeSpan GetTimeSpanBy2Dates(DateTime a, DateTime b);
std::int64_t Get2DatesSenconds(DateTime a, DateTime b);
std::int64_t Get2DatesSenconds(std::int64_t ticksA, std::int64_t ticksB);

std::int64_t GetHourNumBySeconds(double seconds);

/// The minutes that are left over after the whole hours.
std::int64_t GetMinuteNumBySeconds(double seconds);

bool IsInSameDay(DateTime a, DateTime b);
bool IsInSameDay(std::int64_t ticksA, std::int64_t ticksB);

/// Weeks begin on Monday.
bool IsInSameWeek(DateTime start, DateTime end);

/// A countdown: "01:05", "62:05".
std::string GetTimeString(int seconds);

/// "1H2M", "2M5S", "59S"
std::string FormatTimeLen2HMS(double seconds, bool omitSecondsAfterHours = true, bool capitals = true);

/// "1时2分", "2分5秒", "59秒". There are no capitals to choose.
std::string FormatTimeLen2HMSofChinese(double seconds, bool omitSecondsAfterHours = true, bool capitals = true);

}  // namespace fathom::TimeSystemHelper
