#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fathom {

/// A number as the game shows it: the shortest form, whatever the locale ("1.5", "2"); a bool is "True" or "False".
template <class Number>
requires std::is_arithmetic_v<Number> std::string ToText(Number value) {
  if constexpr (std::is_same_v<Number, bool>) {
    return value ? "True" : "False";
  } else {
    return fmt::format("{}", value);
  }
}

/// None unless the whole text is one decimal number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Empty pieces are kept, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// What follows the last '/' of a path.
std::string_view LastSegment(std::string_view path);

}  // namespace fathom
