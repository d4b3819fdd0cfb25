#pragma once

#include <cstdint>
#include <limits>
#include <vector>

/// Random numbers that are the same on every device: a seed only says where to start reading a fixed table. The game's
/// own draws use the platform's generator instead.
namespace fathom::RandomEx {

inline constexpr int kTableSize = 160'006;
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

/// A cursor into the table. It starts over when it reaches the end.
class RandomX {
 public:
  explicit RandomX(int seed = 0);

  /// The next entry modulo `max`, or the entry itself when `max` is 0.
  int Next(int max);

 private:
  int m_iIndexStart;
};

// Draws from the one shared cursor. Upper bounds are excluded.
void RefreshRandomSeed(int seed);
int RandomInt(int max = kMaxInt);
std::uint16_t RandomUShort(std::uint16_t max = 65535);

/// The bounds may come in either order. Equal bounds consume no entry.
int RandomRangeInt(int a, int b);

/// Consumes two entries and gives the second.
std::int64_t RandomInt64();

/// A series that is drawn once and then read at will. Drawing it seeds the shared cursor anew.
class cRandomNumberSeriesInt32 {
 public:
  explicit cRandomNumberSeriesInt32(int seed, int length = 64) { _resetThis(seed, length); }

  /// A negative length counts as 1.
  void _resetThis(int seed, int length = 64);

  /// Skips `skip` numbers and takes the next. Past the end it gives 0 and false.
  bool GetRandomNumber(int& value, int skip = 0);

  /// An index outside the series gives the first number, or 0 when there is none.
  int GetPointedIndexRandomNumber(int index) const;

  int Seed() const { return m_iSeed; }

 private:
  std::vector<int> m_kRandomNumber;
  std::int64_t m_iCurrentIndex = 0;
  int m_iSeed = 0;
};

}  // namespace fathom::RandomEx
