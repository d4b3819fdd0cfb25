#pragma once

#include <glm/common.hpp>

#include "platform/core/Math.h"

namespace fathom {

/// An upright rectangle, y up. Its left and bottom edges belong to it, and the other two don't.
struct Area {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  /// (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }

  friend bool operator==(const Area&, const Area&) = default;
};

}  // namespace fathom
