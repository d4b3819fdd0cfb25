/*
 * Declares the enemy ranks and the variations, whose invalid value is -1.
 */
#pragma once

#include "platform/core/Enum.h"

namespace fathom {

FATHOM_ENUM(ENEMY_TYPE, COMMON_ENEMY, ELITE_ENEMY, BOSS_ENEMY);

FATHOM_ENUM(ENEMY_VARIATION_TYPE, VARIATION_TYPE_INVALID = -1, VARIATION_TYPE_GOLD);

}  // namespace fathom
