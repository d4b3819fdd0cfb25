#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// What a drop gives: gold, dragon crystals or an item for the backpack.
FATHOM_ENUM(DROPITEM_PROP_TYPE, D_TYPE_DEFFULT = -1, D_TYPE_GOLD, D_TYPE_LONGJING, D_TYPE_ITEMS);

}  // namespace fathom
