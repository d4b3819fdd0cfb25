#pragma once

#include <cstdint>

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
}  // namespace Random

}  // namespace fathom
