#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// The kinds of analytics record.
FATHOM_ENUM(SubmitType, Game_init, Game_login, Game_start, Game_logout, Game_guide, Game_levelup, Game_AD,
            Game_battlemap, Game_otherlevelup, Game_itemflow, Game_moneyflow);

}  // namespace fathom
