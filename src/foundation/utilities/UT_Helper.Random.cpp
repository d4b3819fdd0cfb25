/*
 * Turns draws from the shared generator into chances, means and points. The vector forms draw once
 * per axis through `Between`, and the integer forms cut the result of the float forms.
 */
#include "foundation/utilities/UT_Helper.Random.h"

#include "platform/core/Random.h"

namespace fathom::UT_Helper {
namespace {

float Between(float start, float end) { return Lerp(start, end, Random::Float(0.0f, 1.0f)); }

}  // namespace

// A chance of 2500 wins on draws up to 2500, about one in four.
bool IfPerOK(float chance) { return chance >= Random::Float(0.0f, 10000.0f); }

float GetRandomValueInVector2Range(Vec2 range) { return Random::Float(range.x, range.y + 0.0001f); }

float GetInRangeValAVEByTimes(Vec2Int range, int times) {
  // This is integer division, so 1 to 4 gives 2, while the mean of real draws keeps its fraction.
  if (times < 2) return static_cast<float>((range.x + range.y) / 2);
  float sum = 0.0f;
  for (int i = 0; i < times; ++i) sum += Random::Float(static_cast<float>(range.x), static_cast<float>(range.y));
  return sum / static_cast<float>(times);
}

// Braces fix the order of the draws.
Vec2 SGetRangedRandomVector2(Vec2 start, Vec2 end) { return {Between(start.x, end.x), Between(start.y, end.y)}; }

Vec3 SGetRangedRandomVector3(Vec3 start, Vec3 end) {
  return {Between(start.x, end.x), Between(start.y, end.y), Between(start.z, end.z)};
}

Vec2Int SGetRangedRandomVector2Int(Vec2Int start, Vec2Int end) {
  // From 0 to 3, a draw of 2.9 becomes 2, so 3 needs a draw at the very end.
  return Vec2Int(SGetRangedRandomVector2(Vec2(start), Vec2(end)));
}

Vec3Int SGetRangedRandomVector3Int(Vec3Int start, Vec3Int end) {
  return Vec3Int(SGetRangedRandomVector3(Vec3(start), Vec3(end)));
}

}  // namespace fathom::UT_Helper
