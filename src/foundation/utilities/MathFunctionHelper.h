#pragma once

#include <algorithm>
#include <cmath>

namespace fathom::MathFunctionHelper {

/// Whether two numbers differ by no more than a share of their mean, or else by no more than `minTolerance`.
inline bool CompareNumberValue(double a, double b, double relativeTolerance, double minTolerance = 100) {
  return std::abs(b - a) <= std::max(std::abs((a + b) / 2 * relativeTolerance), minTolerance);
}

}  // namespace fathom::MathFunctionHelper
