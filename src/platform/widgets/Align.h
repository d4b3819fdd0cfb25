#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace fathom {

/// Where something sits in a rectangle that has room to spare.
FATHOM_ENUM(Align, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The share of the spare room that is left of it and below it.
inline Vec2 Fractions(Align align) { return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.0f; }

}  // namespace fathom
