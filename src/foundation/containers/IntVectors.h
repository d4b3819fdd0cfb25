/*
 * Plain value types of two, three or four ints that start at zero and compare member by member.
 */
#pragma once

// The integer vectors that the configuration parsers produce. They print as "(1,-2)".

#include <string>

namespace fathom {

struct Vector2Int32 {
  static const Vector2Int32 zero;

  // Being defaulted, this takes in any member added later, and `Equals` follows it; `ToString`
  // lists its members by hand and would not.
  bool operator==(const Vector2Int32&) const = default;
  bool Equals(const Vector2Int32& other) const { return *this == other; }
  std::string ToString() const;

  int x = 0, y = 0;
};

struct Vector3Int32 {
  static const Vector3Int32 zero;

  bool operator==(const Vector3Int32&) const = default;
  bool Equals(const Vector3Int32& other) const { return *this == other; }
  std::string ToString() const;

  int x = 0, y = 0, z = 0;
};

struct Vector4Int32 {
  static const Vector4Int32 zero;

  bool operator==(const Vector4Int32&) const = default;
  bool Equals(const Vector4Int32& other) const { return *this == other; }
  std::string ToString() const;

  int x = 0, y = 0, z = 0, r = 0;
};

// Defined out here because a struct is incomplete inside its own body; `inline` lets every
// including source share one definition.
inline constexpr Vector2Int32 Vector2Int32::zero{};
inline constexpr Vector3Int32 Vector3Int32::zero{};
inline constexpr Vector4Int32 Vector4Int32::zero{};

}  // namespace fathom
