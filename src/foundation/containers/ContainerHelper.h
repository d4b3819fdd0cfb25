#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <queue>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/containers/Tuples.h"
#include "platform/core/OrderedMap.h"

/// Copies, fills, conversions and cuts of lists, arrays, maps, sets and queues. An "array" is any sequence whose size
/// the operation leaves alone. Results follow their source's own order.
namespace fathom::ContainerHelper {

/// Whether an element is an empty handle, pointer or optional. A plain value never is.
template <class T>
bool IsNone(const T& element) {
  if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
    return !element;
  } else {
    return false;
  }
}

template <class T>
void AppendListA2ListB(const std::vector<T>& a, std::vector<T>& b) {
  for (size_t i = 0, count = a.size(); i < count; ++i) b.push_back(a[i]);  // by index: they may be one list
}

/// Replaces B by the first `count` elements of A, or by all of them for -1.
template <class T>
void CopyListA2ListB(const std::vector<T>& a, std::vector<T>& b, int count = -1) {
  b = std::vector<T>(a.begin(), a.begin() + std::min(static_cast<size_t>(count), a.size()));
}

/// Copies as much of the first `count` elements (-1 for all) as fits.
void CopyArrayA2ArrayB(const auto& a, auto& b, int count = -1) {
  std::copy_n(std::begin(a), std::min({static_cast<size_t>(count), std::size(a), std::size(b)}), std::begin(b));
}

template <class T>
void CopyArrayA2ListB(const auto& a, std::vector<T>& b) {
  b.assign(std::begin(a), std::end(a));
}

/// Does nothing unless all of A fits.
template <class T>
void CopyListA2ArrayB(const std::vector<T>& a, auto& b) {
  if (std::size(b) >= a.size()) std::ranges::copy(a, std::begin(b));
}

template <class T>
void DefaultSetList(std::vector<T>& list, std::type_identity_t<T> value, int count) {
  list.assign(std::max(count, 0), value);
}

void DefaultSetListNR(auto& list, const auto& value, int count) { DefaultSetList(list, value, count); }
void DefaultSetArray(auto& array, const auto& value) { std::ranges::fill(array, value); }
void DefaultSetArrayNR(auto& array, const auto& value) { DefaultSetArray(array, value); }

auto GetArrayList(const auto& array) { return std::vector(std::begin(array), std::end(array)); }
auto GetHashSetList(const auto& set) { return GetArrayList(set); }

template <class Key, class Value>
Value ValueOr(const OrderedMap<Key, Value>& map, const Key& key, Value missing = {}) {
  const Value* value = map.Find(key);
  return value ? *value : missing;
}

/// What `pick(key, value)` gives for each entry.
auto ListEntries(const auto& map, auto pick) {
  std::vector<decltype(pick(map.begin()->first, map.begin()->second))> list;
  for (const auto& [key, value] : map) list.push_back(pick(key, value));
  return list;
}

auto GetDictionaryKeyList(const auto& map) {
  return ListEntries(map, [](const auto& key, const auto&) { return key; });
}

auto GetDictionaryList(const auto& map) {
  return ListEntries(map, [](const auto&, const auto& value) { return value; });
}

auto GetDictionaryKeyValueList(const auto& map) {
  return ListEntries(map, [](const auto& key, const auto& value) { return std::pair(key, value); });
}

/// Leaves the queue empty.
template <class T>
std::vector<T> GetQueueList(std::queue<T>& queue) {
  std::vector<T> list;
  for (; !queue.empty(); queue.pop()) list.push_back(std::move(queue.front()));
  return list;
}

/// The values, in the order of their keys.
template <class Less = std::less<>>
auto GetSortedDictionaryList(const auto& map, Less less = {}) {
  auto entries = GetDictionaryKeyValueList(map);
  std::ranges::sort(
      entries, less, [](const auto& entry) -> const auto& { return entry.first; });
  return GetDictionaryList(entries);
}

/// The same for a table of `std::any`. A value that is not a T comes out as T's default.
template <class T, class Less = std::less<>>
std::vector<T> GetSortedHashTableList(const auto& table, Less less = {}) {
  std::vector<T> list;
  for (const auto& value : GetSortedDictionaryList(table, less)) {
    const T* typed = std::any_cast<T>(&value);
    list.push_back(typed ? *typed : T{});
  }
  return list;
}

/// True when there is no element, or when each is none.
bool IfArrayEmpty(const auto& array) {
  return std::ranges::all_of(array, [](const auto& element) { return IsNone(element); });
}

bool IfListEmpty(const auto& list) { return IfArrayEmpty(list); }

void InvertedOrder_List(auto& list) { std::ranges::reverse(list); }

void KeepListHeadContent(auto& list) {
  if (!list.empty()) list.erase(list.begin() + 1, list.end());
}

void KeepListTailContent(auto& list) {
  if (!list.empty()) list.erase(list.begin(), list.end() - 1);
}

/// Cuts the list every `size` positions, then drops the elements that are none and the slices that this leaves empty.
template <class T>
std::vector<std::vector<T>> SplitListByNum(const std::vector<T>& list, int size) {
  std::vector<std::vector<T>> slices;
  if (size <= 0) return slices;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i % size == 0) slices.emplace_back();
    if (!IsNone(list[i])) slices.back().push_back(list[i]);
  }
  std::erase_if(slices, [](const std::vector<T>& slice) { return slice.empty(); });
  return slices;
}

void Switch2Lists(auto& a, auto& b) { std::swap(a, b); }
void Switch2Arrays(auto& a, auto& b) { std::swap(a, b); }

/// Where both have a key, the first map's value stays.
template <class Key, class Value>
OrderedMap<Key, Value> Combine2Dictionary(OrderedMap<Key, Value> first, const OrderedMap<Key, Value>& second) {
  for (const auto& [key, value] : second) first.Add(key, value);
  return first;
}

}  // namespace fathom::ContainerHelper
