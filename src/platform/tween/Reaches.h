#pragma once

namespace fathom {

/// Whether a sum of frame times has come to `mark`. Ten frames of 0.02f add up to a little less than 0.2f, and that
/// must not cost an eleventh.
constexpr bool Reaches(double seconds, double mark) {
  constexpr double kTolerance = 1e-5;
  return seconds + kTolerance >= mark;
}

}  // namespace fathom
