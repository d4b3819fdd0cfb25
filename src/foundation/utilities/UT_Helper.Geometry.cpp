#include "foundation/utilities/UT_Helper.Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace fathom::UT_Helper {
namespace {

template <class Number>
Number KeepInside(Number value, Number min, Number max, Number margin) {
  margin = std::abs(margin);
  if (value < min + margin) return min + margin;
  return std::min(value, max - margin);
}

bool IsWithin(float value, float center, float reach) {
  return center - std::abs(reach) <= value && value <= center + std::abs(reach);
}

}  // namespace

float ComputeDistance(Vec3 a, Vec3 b, bool in3D) { return Length(in3D ? a - b : Horizontal(a - b)); }

Vec3 CaculateDstVector3(Vec3 source, Vec3 direction, float distance) {
  return source + Normalized(direction) * distance;
}

Vec3 ComputeDstPostionByDirAndDistanceAndPointedY(Vec3 source, Vec3 direction, float distance, float height) {
  const Vec3 destination = CaculateDstVector3(source, direction, distance);
  return {destination.x, height, destination.z};
}

Vec3 ComputePlaneDirOmitY(Vec3 start, Vec3 end) { return Normalized(Horizontal(end - start)); }

float GetVector3ARotate2Vector3BEureAngles(Vec3 a, Vec3 b) {
  return a == Vec3(0.0f) || b == Vec3(0.0f) ? 0.0f : Angle(a, b);
}

Pair<float, float> GetEquationResult(float a, float b, float c) {
  if (a == 0.0f || std::isnan(a)) return {c / -b, c / -b};
  const float root = std::sqrt(b * b - 4.0f * a * c);
  return {(root - b) / (2.0f * a), (-b - root) / (2.0f * a)};
}

float GetInRangeFloat(float value, float min, float max, float margin) { return KeepInside(value, min, max, margin); }

int GetInRangeInt(int value, int min, int max, int margin) { return KeepInside(value, min, max, margin); }

float SafeReturnInRangeFloat(float value, float boundA, float boundB) {
  return std::clamp(value, std::min(boundA, boundB), std::max(boundA, boundB));
}

int SafeReturnInRangeInt(int value, int boundA, int boundB) {
  return std::clamp(value, std::min(boundA, boundB), std::max(boundA, boundB));
}

Vec2 LimitSrcInRange(Vec2 point, Vec4 range) {
  return {std::min(std::max(point.x, range.x), range.y), std::min(std::max(point.y, range.z), range.w)};
}

float GetFloatCeilAndAbs(float value, bool absolute) {
  return absolute ? std::abs(std::ceil(value)) : std::ceil(value);
}

float GetFloatSignValue_1(float value) { return value > 0.0f ? 1.0f : -1.0f; }

Vec2 AbsSingleVector2(Vec2 vector) { return glm::abs(vector); }

Vec3 AbsSingleVector3(Vec3 vector) { return glm::abs(vector); }

bool IfValueInRangeOfVector2(Vec2 range, float value) { return range.x <= value && value <= range.y; }

bool IfVector2InRange(Vec2 point, Vec2 center, Vec2 halfSize) {
  return IsWithin(point.x, center.x, halfSize.x) && IsWithin(point.y, center.y, halfSize.y);
}

bool IfVector3InRange(Vec3 point, Vec3 center, Vec3 halfSize) {
  return IfVector2InRange(Vec2(point), Vec2(center), Vec2(halfSize)) && IsWithin(point.z, center.z, halfSize.z);
}

bool IfVector3InBound(Vec3 point, const Bounds& box, float scale, float safeDelta) {
  if (std::abs(scale) < std::abs(safeDelta)) return box.Contains(point);
  return Bounds::Around(box.Center(), box.Size() * scale).Contains(point);
}

bool IfDstVector3InRangedFromSrc(Vec3 source, Vec3 destination, float distance) {
  const Vec3 gap = glm::abs(destination - source);
  if (gap.x > distance || gap.y > distance || gap.z > distance) return false;
  return LengthSquared(gap) < distance * distance;
}

}  // namespace fathom::UT_Helper
