#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// The style of a number that floats up from a meal.
FATHOM_ENUM(FONT_FLOAT_KIND, FONT_FLOAT_KIND_DEFAULT, FONT_FLOAT_KIND_GOLD, FONT_FLOAT_KIND_GREEN, FONT_FLOAT_KIND_BLUE,
            FONT_FLOAT_KIND_PURPLE);

}  // namespace fathom
