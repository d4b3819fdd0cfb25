#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace fathom {

// Vectors start as zero, and a rotation as none.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Channels run from 0 to 1. The default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

/// A box along the world's axes. Its faces belong to it.
struct Bounds {
  Vec3 min, max;

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
};

template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Cuts off the fraction, and saturates where a plain cast would be undefined. Not-a-number gives 0.
template <class Int = int>
constexpr Int ToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

// Every lerp and slerp clamps t to [0, 1].
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
/// Turns the direction about the origin and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Quat Slerp(Quat from, Quat to, float t);
inline Vec3 Blend(Vec3 from, Vec3 to, float t, bool spherical) {
  return spherical ? Slerp(from, to, t) : Lerp(from, to, t);
}

inline float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float LengthSquared(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Length(Vec3 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Shorter than this, a vector has no direction.
inline constexpr float kTinyLength = 1e-5f;
inline bool IsZero(Vec2 v) { return LengthSquared(v) < kTinyLength * kTinyLength; }
inline bool IsZero(Vec3 v) { return LengthSquared(v) < kTinyLength * kTinyLength; }
/// As seen from above: without its height.
inline Vec3 Horizontal(Vec3 v) { return {v.x, 0, v.z}; }

/// Zero gives zero.
inline Vec2 Normalized(Vec2 v) { return IsZero(v) ? Vec2() : v / Length(v); }
inline Vec3 Normalized(Vec3 v) { return IsZero(v) ? Vec3() : v / Length(v); }

/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// In [-180, 180], positive from +x towards +y.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AboutAxis(float degrees, Vec3 axis);
Quat Inverse(Quat rotation);
/// The rotation that points +z along `forward`. A zero direction gives none.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into the other.
Quat RotationBetween(Vec3 from, Vec3 to);

/// One step of a critically damped approach, which takes about `smoothTime` and never overshoots.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float step);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step);

}  // namespace fathom
