#include "foundation/utilities/RandomEx.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/core/Global.h"

namespace fathom::RandomEx {
namespace {

constexpr int kHead[] = {465958075, 149058652, 1213389095, 515138617, 1708704692, 397191321, 550001826, 230790345};
constexpr int kTail[] = {1949055018, 866376146, 482314946, 1909409258};
constexpr int kSmallestEntry = 1693;
constexpr int kLargestEntry = 2'147'442'845;

/// Between its listed ends the table is a hash of the index. Changing it changes every seeded sequence.
int TableEntry(int index) {
  constexpr int kTailStart = kTableSize - std::ssize(kTail);
  if (index < std::ssize(kHead)) return kHead[index];
  if (index >= kTailStart) return kTail[index - kTailStart];

  std::uint64_t bits = static_cast<std::uint64_t>(index) * 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return kSmallestEntry + static_cast<int>((bits ^ bits >> 31) % (kLargestEntry - kSmallestEntry + 1));
}

struct SharedCursor {
  RandomX m_randomEx;
};

}  // namespace

RandomX::RandomX(int seed) : m_iIndexStart(std::abs(seed % kTableSize)) {}

int RandomX::Next(int max) {
  const int entry = TableEntry(m_iIndexStart);
  m_iIndexStart = (m_iIndexStart + 1) % kTableSize;
  return max == 0 ? entry : entry % max;
}

void RefreshRandomSeed(int seed) { Global<SharedCursor>().m_randomEx = RandomX(seed); }

int RandomInt(int max) { return Global<SharedCursor>().m_randomEx.Next(max); }

std::uint16_t RandomUShort(std::uint16_t max) { return static_cast<std::uint16_t>(RandomInt(max)); }

int RandomRangeInt(int a, int b) {
  if (a == b) return a;
  const std::int64_t width = std::abs(std::int64_t{a} - b);
  return std::min(a, b) + RandomInt(static_cast<int>(std::min<std::int64_t>(width, kMaxInt)));
}

std::int64_t RandomInt64() {
  RandomInt();
  return RandomInt();
}

void cRandomNumberSeriesInt32::_resetThis(int seed, int length) {
  m_iCurrentIndex = 0;
  m_iSeed = seed;
  m_kRandomNumber.resize(length < 0 ? 1 : length);
  RefreshRandomSeed(seed);
  for (int& number : m_kRandomNumber) number = RandomInt();
}

bool cRandomNumberSeriesInt32::GetRandomNumber(int& value, int skip) {
  value = 0;
  const std::int64_t index = m_iCurrentIndex + std::abs(std::int64_t{skip});
  if (index >= std::ssize(m_kRandomNumber)) return false;
  value = m_kRandomNumber[index];
  m_iCurrentIndex = index + 1;
  return true;
}

int cRandomNumberSeriesInt32::GetPointedIndexRandomNumber(int index) const {
  if (m_kRandomNumber.empty()) return 0;
  return m_kRandomNumber[index >= 0 && index < std::ssize(m_kRandomNumber) ? index : 0];
}

}  // namespace fathom::RandomEx
