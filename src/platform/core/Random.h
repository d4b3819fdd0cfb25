#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace fathom {

/// A stream of pseudo-random numbers that is the same for a seed on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state_(seed) {}

  /// In [min, max). An empty range gives `min`.
  int Int(int min, int max);
  /// In [min, max], both ends possible.
  float Float(float min, float max);

 private:
  uint64_t Next();

  uint64_t state_;
};

/// The game's one shared generator. What only decorates (particles, say) keeps a stream of its own instead.
namespace Random {
void Seed(uint64_t seed);
/// In [min, max). An empty range gives `min`.
int Int(int min, int max);
/// In [min, max], both ends possible.
float Float(float min, float max);
/// An authored range, from x to y.
inline float Within(Vec2 range) { return Float(range.x, range.y); }
/// One element of a list, which must not be empty.
auto& Pick(auto& list) { return list[Int(0, static_cast<int>(list.size()))]; }
}  // namespace Random

}  // namespace fathom
