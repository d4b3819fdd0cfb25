#pragma once

// Maps with more than one way in. Their lists keep the order of insertion, and a missing key gives a default value.

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/containers/ContainerHelper.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// A map that also keeps its values as a plain list.
template <class TKey, class TContent>
class DictionaryList {
 public:
  bool ContainsKey(const TKey& key) const { return m_kDictionary.Contains(key); }
  int Count() const { return static_cast<int>(m_kDictionary.size()); }

  /// False when the key is taken.
  bool AddContent(const TKey& key, TContent content) {
    if (!m_kDictionary.Add(key, content)) return false;
    m_kListVal.push_back(std::move(content));
    return true;
  }

  TContent GetContent(const TKey& key) const { return ContainerHelper::ValueOr(m_kDictionary, key); }

  /// The list loses the first value that equals the entry's.
  void RemoveContent(const TKey& key) {
    const TContent* content = m_kDictionary.Find(key);
    if (!content) return;
    const auto listed = std::ranges::find(m_kListVal, *content);
    if (listed != m_kListVal.end()) m_kListVal.erase(listed);
    m_kDictionary.Erase(key);
  }

  /// Removes every entry that holds this value.
  void RemoveContentByContent(TContent content) {
    for (const auto& [key, value] : ContainerHelper::GetDictionaryKeyValueList(m_kDictionary)) {
      if (value == content) m_kDictionary.Erase(key);
    }
    std::erase(m_kListVal, content);
  }

  /// Copy it before walking it with anything that may add or remove.
  const std::vector<TContent>& GetListContents() const { return m_kListVal; }

  void clear() {
    m_kDictionary.clear();
    m_kListVal.clear();
  }

 private:
  OrderedMap<TKey, TContent> m_kDictionary;
  std::vector<TContent> m_kListVal;
};

/// A one-to-one map that can be asked in both directions.
template <class TKey_1, class TKey_2>
class KeyKeyDictionary {
 public:
  /// Takes what a failed search for each kind of key gives.
  KeyKeyDictionary(TKey_1 key1Error, TKey_2 key2Error)
      : m_Key1Error(std::move(key1Error)), m_Key2Error(std::move(key2Error)) {}

  /// False when either key has a partner already.
  bool Add(const TKey_1& key1, const TKey_2& key2) {
    if (IfExistKey1(key1) || IfExistKey2(key2)) return false;
    m_kSet1_2.Add(key1, key2);
    m_kSet2_1.Add(key2, key1);
    return true;
  }

  TKey_1 FindKey1(const TKey_2& key2) const { return ContainerHelper::ValueOr(m_kSet2_1, key2, m_Key1Error); }
  TKey_2 FindKey2(const TKey_1& key1) const { return ContainerHelper::ValueOr(m_kSet1_2, key1, m_Key2Error); }
  bool IfExistKey1(const TKey_1& key1) const { return m_kSet1_2.Contains(key1); }
  bool IfExistKey2(const TKey_2& key2) const { return m_kSet2_1.Contains(key2); }
  std::vector<TKey_1> GetAllKey1() const { return m_kSet2_1.Values(); }
  std::vector<TKey_2> GetAllKey2() const { return m_kSet1_2.Values(); }
  int Count() const { return static_cast<int>(m_kSet1_2.size()); }

  bool RemoveByKey1(const TKey_1& key1) {
    if (!IfExistKey1(key1)) return false;
    m_kSet2_1.Erase(FindKey2(key1));
    return m_kSet1_2.Erase(key1);
  }

  bool RemoveByKey2(const TKey_2& key2) { return IfExistKey2(key2) && RemoveByKey1(FindKey1(key2)); }

  void Clear() {
    m_kSet1_2.clear();
    m_kSet2_1.clear();
  }

 private:
  OrderedMap<TKey_1, TKey_2> m_kSet1_2;
  OrderedMap<TKey_2, TKey_1> m_kSet2_1;
  TKey_1 m_Key1Error;
  TKey_2 m_Key2Error;
};

/// Values that each answer to two keys.
template <class TKey1, class TKey2, class TContent>
class DoubleKeyDictionary {
 public:
  /// False when either key is taken.
  bool AddContent(const TKey1& key1, const TKey2& key2, TContent content) {
    return keys_.Add(key1, key2) && contents_.Add(key1, std::move(content));
  }

  bool IfExistTKey1(const TKey1& key1) const { return keys_.IfExistKey1(key1); }
  bool IfExistTKey2(const TKey2& key2) const { return keys_.IfExistKey2(key2); }
  TKey1 GetTKey1ByTKey2(const TKey2& key2) const { return keys_.FindKey1(key2); }
  TKey2 GetTKey2ByTKey1(const TKey1& key1) const { return keys_.FindKey2(key1); }
  std::vector<TKey1> GetAllTkey1List() const { return keys_.GetAllKey1(); }
  std::vector<TKey2> GetAllTkey2List() const { return keys_.GetAllKey2(); }
  int Count() const { return keys_.Count(); }

  TContent GetContentsByTKey1(const TKey1& key1) const { return ContainerHelper::ValueOr(contents_, key1); }
  TContent GetContentsByTKey2(const TKey2& key2) const {
    return IfExistTKey2(key2) ? GetContentsByTKey1(GetTKey1ByTKey2(key2)) : TContent{};
  }

  std::vector<TContent> GetListContents(bool includeEmpty = true) const {
    std::vector<TContent> list = contents_.Values();
    if (!includeEmpty) std::erase_if(list, ContainerHelper::IsNone<TContent>);
    return list;
  }

  bool RemoveContentByTKey1(const TKey1& key1) { return keys_.RemoveByKey1(key1) && contents_.Erase(key1); }
  bool RemoveContentByTKey2(const TKey2& key2) {
    return IfExistTKey2(key2) && RemoveContentByTKey1(GetTKey1ByTKey2(key2));
  }

  void clear() {
    keys_.Clear();
    contents_.clear();
  }

 private:
  KeyKeyDictionary<TKey1, TKey2> keys_{TKey1{}, TKey2{}};
  OrderedMap<TKey1, TContent> contents_;
};

}  // namespace fathom
