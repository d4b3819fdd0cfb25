#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Global.h"

namespace fathom {

/// Integers and texts by key, kept in one small file of the data folder. The game's are `Global<Preferences>()`.
/// Changes reach the file with `Save`, or when the store is destroyed.
class Preferences {
 public:
  Preferences();

  /// A file that is missing or damaged gives an empty store.
  explicit Preferences(std::string path);
  ~Preferences() { Save(); }
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(std::string_view key) const { return values_.contains(key); }

  // The fallback also stands in for a value of the other type.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetText(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string key, int value) { values_[std::move(key)] = value; }
  void SetText(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  void DeleteAll() { values_.clear(); }

  /// Replaces the file in one step, if anything has changed. A failure is logged, and the next call tries again.
  void Save();

 private:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Load();

  std::string path_;
  Values values_;
  Values saved_;
};

}  // namespace fathom
