#pragma once

#include "platform/core/Area.h"

/// The game's screen, in logical pixels with the origin at the bottom left and y up. The host fits it into the window,
/// so nothing else ever sees another size.
namespace fathom::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;

inline Vec2 Size() { return {kWidth, kHeight}; }
inline Area Whole() { return {{0, 0}, Size()}; }

/// The part that no notch or rounded corner covers.
Area SafeArea();
void SetSafeArea(const Area& area);

}  // namespace fathom::Screen
