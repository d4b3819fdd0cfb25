#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// What a fish's model is doing, whether the fish is the player's or an enemy.
FATHOM_ENUM(FISH_ROLE_ANIMATOR_STATE, FISH_ROLE_ANIMATOR_STATE_INVALID = -1, FISH_ROLE_ANIMATOR_STATE_IDLE = 0,
            FISH_ROLE_ANIMATOR_STATE_MOVE, FISH_ROLE_ANIMATOR_STATE_DIE, FISH_ROLE_ANIMATOR_STATE_ONHIT,
            FISH_ROLE_ANIMATOR_STATE_STRUGGLE, FISH_ROLE_ANIMATOR_STATE_ATTACK, FISH_ROLE_ANIMATOR_STATE_SKILL,
            MAIN_ROLE_ANIMATOR_STATE_END);

}  // namespace fathom
