#pragma once

#include "roles/effects/TransEffectHosterCommon.h"

namespace fathom {

/// An enemy's visual effects: the flash of a bite, the stars of dizziness, and the glow of one that is gold.
class EnemyRoleTransEffectHoster : public TransEffectHosterCommon {};

}  // namespace fathom
