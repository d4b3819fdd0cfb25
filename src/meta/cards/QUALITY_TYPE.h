#pragma once

#include "platform/core/Enum.h"

namespace fathom {

/// How rare a card or an egg is. From common upwards it also indexes the per-quality tables; gold is a "resource".
FATHOM_ENUM(QUALITY_TYPE, QUALITY_TYPE_RESOURCE = -1, QUALITY_TYPE_COMMON, QUALITY_TYPE_HIGH, QUALITY_TYPE_RARE,
            QUALITY_TYPE_EPIC, QUALITY_TYPE_LEGEND);

}  // namespace fathom
