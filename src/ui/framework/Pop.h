#pragma once

#include "platform/scene/Object.h"

// Showing and hiding a widget by its size. Neither touches one that is already as asked.
namespace fathom {

/// Animated, it grows from nothing once the delay is over.
void PopIn(Object& object, bool animate = true, float delay = 0);

/// Animated, it shrinks to nothing first.
void PopOut(Object& object, bool animate = true);

}  // namespace fathom
