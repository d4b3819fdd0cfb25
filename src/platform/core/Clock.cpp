/*
 * Reads the steady clock for seconds and the system clock for UTC.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace fathom {

double SystemClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcTicks() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  // The cast drops what is finer than 100 ns.
  return kUnixEpochTicks + duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetTicks() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset includes daylight saving. A failed conversion counts as UTC.
  return localtime_r(&now, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

}  // namespace fathom
