#pragma once

#include "platform/core/Math.h"

namespace fathom {

/// The stick input along `direction`, turned in the plane of play.
inline Vec2 TurnedBy(Vec3 direction, float degrees) {
  return Normalized(Vec2(AboutAxis(degrees, kForward) * direction));
}

}  // namespace fathom
