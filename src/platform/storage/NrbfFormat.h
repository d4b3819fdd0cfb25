#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The part of MS-NRBF's vocabulary that records need; shared by the reader and the writer.
namespace fathom::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Tag : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClass = 4,
  kClass = 5,
  kString = 6,
  kArray = 7,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kFewNulls = 13,
  kManyNulls = 14,
  kPrimitiveArray = 15,
};

enum class Kind : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { kNone = 0, kBool = 1, kDouble = 6, kInt32 = 8, kInt64 = 9, kFloat = 11 };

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
