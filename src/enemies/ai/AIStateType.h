/*
 * Numbers the AI's states from 0, with -1 for none.
 */
#pragma once

#include "platform/core/Enum.h"

namespace fathom {

FATHOM_ENUM(AI_STATE_TYPE, AI_STATE_INVALID = -1, AI_STATE_GUARD, AI_STATE_ATTACK, AI_STATE_RETREAT,
            AI_STATE_PATROLLING);

}  // namespace fathom
