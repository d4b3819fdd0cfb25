#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

/// A window with no behaviour of its own, for a canvas that needs only the safe area and the interface camera.
class ForUICanvas : public UISystemBase<ForUICanvas> {};

}  // namespace fathom
