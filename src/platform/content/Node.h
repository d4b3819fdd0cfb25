#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fathom {

/// A mistake in authored content.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message, bool located = false)
      : std::runtime_error(message), located_(located) {}

  /// Whether the message already begins with a file and line.
  bool IsLocated() const { return located_; }

 private:
  bool located_;
};

/// One value of a content file, which remembers where it was written. Asking for the wrong kind throws.
class Node {
 public:
  Node() = default;

  /// A text that comes from no file.
  static Node OfText(std::string text);

  /// Maps are merged key by key; anything else in `changes` replaces what `base` has.
  static Node Merged(const Node& base, const Node& changes);

  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsText() const { return kind_ == Kind::kText; }
  bool IsList() const { return kind_ == Kind::kList; }
  bool IsMap() const { return kind_ == Kind::kMap; }

  const std::string& Text() const;
  /// A list's items. Null counts as empty.
  const std::vector<Node>& Items() const;
  /// A map's values in the order written, each with its `Key`. Null counts as empty.
  const std::vector<Node>& Entries() const;
  const std::string& Key() const { return key_; }

  /// The map's value for a key; null when absent.
  const Node* Find(std::string_view key) const;
  /// The map's value for a key that must be there.
  const Node& At(std::string_view key) const;

  /// "content/tables/strings.yaml:12"; empty for a value that comes from no file.
  std::string Place() const;
  /// Throws a `ContentError` that names this value's file and line.
  [[noreturn]] void Fail(std::string_view message) const;
  /// The same at the line of the key that this value is given under: a mistake in the key, such as a misspelt name,
  /// belongs there, also when the value itself was included from another file.
  [[noreturn]] void FailAtKey(std::string_view message) const;

  /// Runs `load`, and places a mistake that has no place of its own here: a missing file, say, where it is named.
  template <class Load>
  decltype(auto) Blame(Load&& load) const {
    try {
      return load();
    } catch (const ContentError& error) {
      if (error.IsLocated()) throw;
      Fail(error.what());
    }
  }

 private:
  friend class YamlReader;
  enum class Kind { kNull, kText, kList, kMap };

  Kind kind_ = Kind::kNull;
  int line_ = 0;
  std::string_view file_;  // kept alive by the content store
  std::string key_;
  int keyLine_ = 0;
  std::string_view keyFile_;
  std::string text_;
  std::vector<Node> children_;
};

}  // namespace fathom
