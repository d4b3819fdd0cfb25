#pragma once

#include <string>

#include "platform/core/Math.h"

namespace fathom {

/// Asks on the bus for a sound, at its usual volume and length. An empty name asks for nothing.
void PostSound(const std::string& name, Vec3 position = {});

}  // namespace fathom
