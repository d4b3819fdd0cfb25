#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace fathom {

/// A queue that hands out its smallest item first. Taking from an empty one throws.
template <class T>
class PriorityQueue {
 public:
  void Enqueue(T item) {
    const auto place = std::upper_bound(m_data.begin(), m_data.end(), item);
    m_data.insert(place, std::move(item));
  }

  T Dequeue() {
    T smallest = std::move(m_data.at(0));
    m_data.erase(m_data.begin());
    return smallest;
  }

  const T& Peek() const { return m_data.at(0); }
  bool Contains(const T& item) const { return std::ranges::find(m_data, item) != m_data.end(); }
  int Count() const { return static_cast<int>(m_data.size()); }
  void Clear() { m_data.clear(); }

 private:
  std::vector<T> m_data;  // ascending
};

}  // namespace fathom
