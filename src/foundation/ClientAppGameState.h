#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// How far the start-up has come.
FATHOM_ENUM(CLIENT_APP_GAME_STATE, CLIENT_APP_GAME_STATE_PRE_START, CLIENT_APP_GAME_STATE_UPDATING,
            CLIENT_APP_GAME_STATE_GAMING);

}  // namespace fathom
