#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Sums and differences that stop at the ends of the range, where plain arithmetic would overflow.
namespace fathom {

template <std::integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

template <std::integral Int>
constexpr Int SaturatingSub(Int a, std::type_identity_t<Int> b) {
  Int difference;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace fathom
