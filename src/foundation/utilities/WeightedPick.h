#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace fathom {

template <class Row>
int TotalWeight(const auto& rows, int Row::*weight) {
  std::int64_t total = 0;
  for (const Row& row : rows) total += row.*weight;
  return ToInt(static_cast<double>(total));
}

/// Draws one row, each with the chance of its share of the total weight. Null when nothing has any weight.
template <class Row>
const Row* PickByWeight(const auto& rows, int Row::*weight) {
  const int total = TotalWeight(rows, weight);
  if (total == 0) return nullptr;
  std::int64_t roll = Random::Int(0, total);
  for (const Row& row : rows) {
    if (roll < row.*weight) return &row;
    roll -= row.*weight;
  }
  return nullptr;
}

}  // namespace fathom
