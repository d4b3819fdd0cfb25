#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly; "Flash" lingers, then darts.
// clang-format off
FATHOM_ENUM(Ease, Linear,
            InSine, OutSine, InOutSine,
            InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic,
            InExpo, OutExpo, InOutExpo,
            InFlash, OutFlash, InOutFlash);
// clang-format on

/// The share of the change that is done after share `t` of the time: exactly 0 up to t = 0, exactly 1 from t = 1 on.
float Eased(Ease ease, float t);

}  // namespace fathom
