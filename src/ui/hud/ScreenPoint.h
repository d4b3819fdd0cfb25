#pragma once

#include "app/ClientApp.h"
#include "platform/render/Camera.h"

namespace fathom {

/// Where a point of the sea is on the screen, in pixels. It is also the anchored position that puts a widget over that
/// point, if the widget is anchored to the screen's bottom left corner.
inline Vec2 ScreenPointOf(Vec3 world) { return Vec2(ClientApp::kInstance()->kSceneMainCamera->WorldToScreen(world)); }

}  // namespace fathom
