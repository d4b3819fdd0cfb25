#pragma once

#include "platform/core/Area.h"

namespace fathom {

class Node;
struct ReadScope;
template <class V>
struct Codec;

/// Distances inwards from the four sides of a rectangle. Content gives one number for all of them,
/// `[sides, top and bottom]` or `[left, bottom, right, top]`.
struct Insets {
  Vec2 min{0};  // left and bottom
  Vec2 max{0};  // right and top

  Vec2 Total() const { return min + max; }
  Area Inside(const Area& area) const { return {area.min + min, area.max - max}; }
};

template <>
struct Codec<Insets> {
  static void Read(const Node& node, Insets& insets, const ReadScope& scope);
};

}  // namespace fathom
