#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration that content can name and that prints by name. Values that are given
/// must be decimal literals: `FATHOM_ENUM(Depth, SHALLOW, DEEP = 10, INVALID = -1);`
#define FATHOM_ENUM(Name, ...)                                                          \
  enum class Name : int { __VA_ARGS__ };                                                \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace fathom {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

/// The names and values of one enumeration, in the order declared.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::optional<int> ValueOf(std::string_view name) const;

  /// A value that has no name gives its number.
  std::string NameOf(int value) const;

 private:
  std::vector<Entry> entries_;
};

template <NamedEnum E>
std::string ToText(E value) {
  return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace fathom

template <fathom::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(E value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", fathom::ToText(value));
  }
};
