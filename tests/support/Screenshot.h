#pragma once

#include <string>

#include "platform/render/Picture.h"

namespace fathom {

/// Draws the running engine's frame without a window, by default at half the size of the game's screen.
Picture DrawFrame(int width = 540, int height = 960, bool smooth = false);

/// Draws the frame with smooth edges and writes it to build/shots/`name`.png, for a person to look at.
Picture Screenshot(const std::string& name, int width = 540, int height = 960);

/// What a drawn frame shows at a point of the game's screen.
Color ColorOnScreen(const Picture& frame, Vec2 screenPoint);

}  // namespace fathom
