#pragma once

#include <utility>

namespace fathom {

/// Records of two, three and four values, for results and lookup tables.
template <class T, class U>
using Pair = std::pair<T, U>;

template <class T, class U, class V>
struct Triple {
  T first{};
  U second{};
  V third{};

  bool operator==(const Triple&) const = default;
};

template <class T, class U, class V, class N>
struct Quadra {
  T first{};
  U second{};
  V third{};
  N forth{};

  bool operator==(const Quadra&) const = default;
};

struct PairIntInt {
  PairIntInt(int first, int second) : kPairUse(first, second) {}

  Pair<int, int> kPairUse;
};

}  // namespace fathom
