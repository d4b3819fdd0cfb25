#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The part of MS-NRBF's vocabulary that records need; shared by the reader and the writer.
namespace fathom::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Tag : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
};

enum class Kind : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { None = 0, Bool = 1, Double = 6, Int32 = 8, Int64 = 9, Float = 11 };

using ObjectId = std::int32_t;

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::uint8_t kPlainArrayShape = 0;  // one dimension, counted from 0

/// A list's class name is this, the element's class name, a comma, the element's library and "]]".
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kIntClass = "System.Int32";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

}  // namespace fathom::nrbf
