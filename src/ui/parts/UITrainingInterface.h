#pragma once

#include "platform/scene/Component.h"

namespace fathom {

/// Marks the lobby's training page, which has no behaviour.
class UITrainingInterface : public Component {};

}  // namespace fathom
