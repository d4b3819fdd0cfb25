#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// The steps of start-up, as analytics records number them under "initid".
FATHOM_ENUM(GameInit, OpenApp, GoUpdate, ExitUpdate, PlayGame);

}  // namespace fathom
