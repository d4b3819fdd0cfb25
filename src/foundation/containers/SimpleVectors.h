/*
 * Float vectors of five, six or a run-time number of components, with their length and unit
 * vector. All three work alike: `Magnitude` is the root of `SqrMagnitude`, and `normalized`
 * divides by it into a new vector, leaving the source unchanged.
 */
#pragma once

// Float vectors of more than four components, in which the enemies weigh their choices. Normalising a zero vector
// gives components that are not a number.

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fathom {

struct SimpleVector5Float {
  explicit SimpleVector5Float(const std::array<float, 5>& v) : A(v[0]), B(v[1]), C(v[2]), D(v[3]), E(v[4]) {}

  // Lengths can be compared by this without a root. For 3, 4, 0, 0, 0 it gives 25, so `Magnitude`
  // is 5 and `normalized` starts 0.6, 0.8.
  float SqrMagnitude() const { return A * A + B * B + C * C + D * D + E * E; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  SimpleVector5Float normalized() const {
    const float length = Magnitude();
    return SimpleVector5Float({A / length, B / length, C / length, D / length, E / length});
  }

  float A, B, C, D, E;
};

struct SimpleVector6Float {
  explicit SimpleVector6Float(const std::array<float, 6>& v) : A(v[0]), B(v[1]), C(v[2]), D(v[3]), E(v[4]), F(v[5]) {}

  float SqrMagnitude() const { return A * A + B * B + C * C + D * D + E * E + F * F; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  SimpleVector6Float normalized() const {
    const float length = Magnitude();
    return SimpleVector6Float({A / length, B / length, C / length, D / length, E / length, F / length});
  }

  float A, B, C, D, E, F;
};

// A count given to the constructor must not be negative, as the cast to an unsigned size would
// make it huge.
struct SimpleVectorNFloat {
  /// That many zeros.
  explicit SimpleVectorNFloat(int count) : kValueArray(static_cast<std::size_t>(count)) {}
  explicit SimpleVectorNFloat(const std::vector<float>& values) : kValueArray(values) {}

  int MyArrayNumber() const { return static_cast<int>(kValueArray.size()); }
  float SqrMagnitude() const {
    // With no components the sum stays 0, and `normalized` returns another empty vector without
    // dividing.
    float sum = 0.0f;
    for (const float value : kValueArray) sum += value * value;
    return sum;
  }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  SimpleVectorNFloat normalized() const {
    const float length = Magnitude();
    SimpleVectorNFloat unit = *this;
    for (float& value : unit.kValueArray) value /= length;
    return unit;
  }

  std::vector<float> kValueArray;
};

}  // namespace fathom
