/*
 * Turns a 64-bit state into ints and floats. The functions in Random forward to one global stream,
 * so a draw by one caller changes what the next caller gets.
 */
#include "platform/core/Random.h"

#include "platform/core/Global.h"

namespace fathom {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Int(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int, as from -2000000000 to 2000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
  // With 24 random bits, t is k / 16777215, which reaches exactly 0 and exactly 1.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  const double t = static_cast<double>(Next() & kSteps) / kSteps;
  return static_cast<float>(min + (double{max} - min) * t);
}

void Random::Seed(uint64_t seed) { Global<RandomStream>() = RandomStream(seed); }
int Random::Int(int min, int max) { return Global<RandomStream>().Int(min, max); }
float Random::Float(float min, float max) { return Global<RandomStream>().Float(min, max); }

}  // namespace fathom
