#pragma once

#include <cstdint>

namespace fathom {

/// Wall-clock time is counted in ticks of 100 ns since 0001-01-01.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

/// Where all time comes from. The host supplies it, so that a test can simulate it.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never goes back. Its zero is arbitrary.
  virtual double Seconds() const = 0;
  virtual int64_t UtcTicks() const = 0;
  /// Local time minus UTC.
  virtual int64_t UtcOffsetTicks() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  int64_t UtcTicks() const override;
  int64_t UtcOffsetTicks() const override;
};

/// Stands still until it is moved. It starts on Monday 2025-06-02 at noon, eight hours east of UTC.
class SimulatedClock final : public Clock {
 public:
  void Advance(double seconds) { seconds_ += seconds; }
  /// Moves the wall clock alone, either way, as a user or a long absence does.
  void ShiftWallClock(double seconds) { startTicks_ += static_cast<int64_t>(seconds * kTicksPerSecond); }

  double Seconds() const override { return seconds_; }
  int64_t UtcTicks() const override { return startTicks_ + static_cast<int64_t>(seconds_ * kTicksPerSecond); }
  int64_t UtcOffsetTicks() const override { return 8 * 3600 * kTicksPerSecond; }

 private:
  double seconds_ = 0;
  int64_t startTicks_ = kUnixEpochTicks + 1'748'836'800 * kTicksPerSecond;
};

}  // namespace fathom
