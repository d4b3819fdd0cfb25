#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// Conversions to integers that give a safe value where they would otherwise fail.
namespace fathom::ConvertHelper {

/// A plain decimal number, with an optional sign and white space around it. Defined for int, int64_t and float.
template <class Number>
std::optional<Number> Parse(std::string_view text);

/// Takes a text, a number or a bool. A fraction goes to the nearest integer, and a half to the even one. A null
/// pointer is a missing text, which gives 0.
template <std::signed_integral Int, class Value>
Int ConvertTo(const Value& value, Int safeValue) {
  if constexpr (std::is_null_pointer_v<Value>) {
    return 0;
  } else if constexpr (std::is_floating_point_v<Value>) {
    constexpr auto kLowest = static_cast<Value>(std::numeric_limits<Int>::min());
    const Value nearest = std::nearbyint(value);
    return nearest >= kLowest && nearest < -kLowest ? static_cast<Int>(nearest) : safeValue;
  } else if constexpr (std::is_integral_v<Value>) {
    return std::in_range<Int>(+value) ? static_cast<Int>(value) : safeValue;
  } else {
    if constexpr (std::is_pointer_v<Value>) {
      if (!value) return 0;
    }
    return Parse<Int>(value).value_or(safeValue);
  }
}

int Convert2Int32(const auto& value, int safeValue = 0) { return ConvertTo(value, safeValue); }
std::int64_t Convert2Int64(const auto& value, std::int64_t safeValue = 0) { return ConvertTo(value, safeValue); }

}  // namespace fathom::ConvertHelper
