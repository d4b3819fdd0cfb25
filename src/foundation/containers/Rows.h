#pragma once

#include <iterator>
#include <vector>

// Looking up the rows of authored tables.
namespace fathom {

/// The first row with that key, or null: `FindRow(ranks, &RankUnit::RankLV, 3)`.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*field, const Key& key) {
  for (const Row& row : rows) {
    if (row.*field == key) return &row;
  }
  return nullptr;
}

/// Null for an index outside the table.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

/// The last row serves every index beyond the table.
template <class Row>
const Row* RowAtOrLast(const std::vector<Row>& rows, int index) {
  const int last = static_cast<int>(rows.size()) - 1;
  return RowAt(rows, index < last ? index : last);
}

}  // namespace fathom
