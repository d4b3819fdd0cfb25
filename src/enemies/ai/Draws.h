#pragma once

#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace fathom {

/// A uniform draw from an authored (min, max).
inline float DrawBetween(Vec2 range) { return Random::Float(range.x, range.y); }
/// The same, reaching a hair past the top.
inline float DrawThrough(Vec2 range) { return UT_Helper::GetRandomValueInVector2Range(range); }

/// The stick input along `direction`, turned in the plane of play.
inline Vec2 TurnedBy(Vec3 direction, float degrees) {
  return Normalized(Vec2(AboutAxis(degrees, kForward) * direction));
}

}  // namespace fathom
