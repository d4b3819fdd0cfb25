#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// The camera's authored shake presets.
FATHOM_ENUM(CAMERA_SHAKE_TYPE, SHAKE_NONE = -1, SHAKE_CAMERA_1, SHAKE_CAMERA_2, SHAKE_CAMERA_3, SHAKE_CAMERA_4,
            SHAKE_CAMERA_5);

}  // namespace fathom
