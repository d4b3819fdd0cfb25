/*
 * Lets a test compare vectors by distance, and prints them in failures as "(1, 2, 0)".
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/Math.h"

namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the vector's own
// namespace.
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}
}  // namespace glm

namespace fathom {

/// `EXPECT_THAT(fish.Position(), Near({1, 2, 0}))`
inline auto Near(Vec3 expected, float tolerance = 1e-3f) {
  return testing::ResultOf(
      "distance from " + testing::PrintToString(expected), [=](Vec3 actual) { return Distance(actual, expected); },
      testing::Le(tolerance));
}

}  // namespace fathom
