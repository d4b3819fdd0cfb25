/*
 * Holds the longer vector and rotation routines. Angles enter and leave in degrees, while the
 * trigonometry runs in radians, often in double. Rotations are taken to be unit quaternions.
 * Degenerate input, such as a zero axis or parallel vectors, gets a defined result instead of a
 * division by zero.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace fathom {
namespace {

// A vertical direction has no cross product with up, but right is perpendicular to it.
Vec3 AnyPerpendicular(Vec3 direction) {
  const Vec3 side = glm::cross(direction, kUp);
  return IsZero(side) ? kRight : Normalized(side);
}

// Takes atan2 results: -90 degrees becomes 270, and -0.00005 becomes 0.
float WrapDegrees(double radians) {
  constexpr double kRoundingNoise = 1e-4;  // keeps a hair below 0 from reading as 360
  const double degrees = glm::degrees(radians);
  return static_cast<float>(degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so a negative dot flips `to` and the
  // blend takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (t <= 0) return from;
  if (t >= 1) return to;
  if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
  // In double: positions far from the origin lie only a sliver of an angle apart.
  const glm::dvec3 start = glm::normalize(glm::dvec3(from));
  const glm::dvec3 end = glm::normalize(glm::dvec3(to));
  const double cosine = glm::dot(start, end);
  const double sine = glm::length(end - start * cosine);
  // `side` is the unit vector square to `start` in the plane of the turn. Parallel or opposite
  // directions define no plane, so any perpendicular serves. Halfway from (2, 0, 0) to (0, 4, 0),
  // the turn is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
  const glm::dvec3 side = sine > 1e-9 ? (end - start * cosine) / sine : glm::dvec3(AnyPerpendicular(Vec3(start)));
  const double angle = std::atan2(sine, cosine) * t;
  const double length = glm::mix(glm::length(glm::dvec3(from)), glm::length(glm::dvec3(to)), double{t});
  return Vec3((start * std::cos(angle) + side * std::sin(angle)) * length);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from, 0), Vec3(to, 0)); }

float Angle(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return 0;
  const glm::dvec3 a(from), b(to);
  // Unlike acos of a dot product, atan2 stays precise near 0 and 180 and needs no unit vectors.
  return static_cast<float>(glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))));
}

float Angle(Quat from, Quat to) {
  const Quat turn = Inverse(from) * to;
  // The parts hold the sine and cosine of half the angle. Dropping the sign of w picks the shorter
  // turn, so 270 reads as 90.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kDegreesPerRadian;
}

float SignedAngle(Vec2 from, Vec2 to) { return from.x * to.y - from.y * to.x < 0 ? -Angle(from, to) : Angle(from, to); }

Quat FromEuler(Vec3 degrees) {
  return AboutAxis(degrees.y, kUp) * AboutAxis(degrees.x, kRight) * AboutAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Column 2 is where forward ends up, and `level` is its horizontal length. Straight up gives a
  // pitch of -90, returned as 270.
  const double level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
  // Pointing straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
  if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AboutAxis(float degrees, Vec3 axis) {
  if (IsZero(axis)) return {};
  return Quat(glm::angleAxis(glm::radians(double{degrees}), glm::normalize(glm::dvec3(axis))));
}

// The conjugate is the inverse only at unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return {};
  forward = Normalized(forward);
  const Vec3 right = Normalized(glm::cross(up, forward));
  // With `forward` along `up` there is no right axis to build from.
  if (IsZero(right)) return RotationBetween(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
  // Opposite directions leave the axis open, so the half turn goes about any perpendicular.
  return AboutAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis);
}

// Solves the damped spring exactly over the step, so long steps stay stable. From 0 to 10 at rest,
// with a smoothTime of 1 and a step of 0.5, decay is 0.368, and the result is 2.64 with velocity
// 7.36.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float step) {
  if (step <= 0) return current;
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime);
  const float decay = std::exp(-stiffness * step);
  const Vec3 offset = current - target;
  const Vec3 drift = (velocity + stiffness * offset) * step;
  const Vec3 remaining = (offset + drift) * decay;
  // The offset has changed sides, so the motion ends on the target.
  if (glm::dot(offset, remaining) < 0) {
    velocity = {};
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return target + remaining;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
  Vec3 along = kRight * velocity;
  const float next = SmoothDamp(kRight * current, kRight * target, along, smoothTime, step).x;
  velocity = along.x;
  return next;
}

}  // namespace fathom
