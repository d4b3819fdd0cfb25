#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// The "battleresult" of a `Game_battlemap` analytics record.
FATHOM_ENUM(BattleResult, Start, Pause, Continue, Win, Default, resurrection);

}  // namespace fathom
