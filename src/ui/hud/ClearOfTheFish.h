#pragma once

#include <optional>

#include "platform/core/Area.h"
#include "platform/core/Math.h"

namespace fathom {

class Rect;

/// The box on the screen, in pixels, that the player's fish fills; none while there is no fish.
std::optional<Area> FishOnScreen();

/// Where a widget over the sea goes so that it doesn't hide the player's fish: at `wanted`, its anchored position in
/// screen pixels, unless that puts it over the fish. Then it goes straight up or down, on the side of the fish where
/// its middle was, until it is clear.
Vec2 ClearOfTheFish(const Rect& widget, Vec2 wanted);

}  // namespace fathom
